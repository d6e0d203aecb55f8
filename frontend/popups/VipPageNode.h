// One page of the VIP popup: the widgets of VIP level page + 1 (table row page) inside the list's
// container 100 + page. The locked view (100) shows the progress bar and texts while the points are
// below the level's need, the open view (101) once they reach it, with the claim button (1004) or
// one of the taken marks (1005 at or above the current level, 1006 below it).
//
// A page whose level has no row in the VIP table is hidden and claims nothing; a need of 0 or less
// counts as reached (100 %).
#pragma once
#include "eng/Node.h"

namespace eng::ui {
class Button;
class LoadingBar;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_Vip;
class VipData;

class VipPageNode : public eng::Node {
public:
    ENG_CREATE(VipPageNode)

    void setOwner(Pop_Vip* owner) { m_owner = owner; }
    void setPage(int page, eng::Node* container);
    void refreshShow();
    void doTouchAction_btn();

    int getPage() const { return m_page; }
    bool isReached() const { return m_reached; }
    eng::Node* getContainer() const { return m_container; }
    eng::Node* getLockedView() const { return m_lockedView; }
    eng::Node* getOpenView() const { return m_openView; }
    eng::ui::LoadingBar* getBar() const { return m_bar; }
    eng::ui::Text* getLockedProgText() const { return m_lockedProgText; }
    eng::ui::Text* getLockedGoldText() const { return m_lockedGoldText; }
    eng::ui::Text* getLockedDiamondText() const { return m_lockedDiamondText; }
    eng::ui::Text* getOpenProgText() const { return m_openProgText; }
    eng::ui::Text* getOpenGoldText() const { return m_openGoldText; }
    eng::ui::Text* getOpenDiamondText() const { return m_openDiamondText; }
    eng::ui::Button* getClaimButton() const { return m_claimButton; }
    eng::Node* getTakenMark() const { return m_takenMark; }
    eng::Node* getPassedMark() const { return m_passedMark; }

private:
    const VipData* row() const;

    Pop_Vip* m_owner = nullptr;
    int m_page = 0;
    eng::Node* m_container = nullptr;
    eng::Node* m_lockedView = nullptr;
    eng::ui::LoadingBar* m_bar = nullptr;
    eng::ui::Text* m_lockedProgText = nullptr;
    eng::ui::Text* m_lockedGoldText = nullptr;
    eng::ui::Text* m_lockedDiamondText = nullptr;
    eng::Node* m_openView = nullptr;
    eng::ui::Text* m_openProgText = nullptr;
    eng::ui::Text* m_openGoldText = nullptr;
    eng::ui::Text* m_openDiamondText = nullptr;
    eng::ui::Button* m_claimButton = nullptr;
    eng::Node* m_takenMark = nullptr;
    eng::Node* m_passedMark = nullptr;
    bool m_reached = false;
};

}  // namespace Y_Arcade
