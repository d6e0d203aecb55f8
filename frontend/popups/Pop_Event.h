// The online-time reward popup ("ui18eventScene.csb"), opened by the head menu with
// setIn(0, true): four one-time rewards per save that unlock as the saved online time reaches 10,
// 20, 30 and 60 minutes (2000 gold, 30 diamonds, snake skins 18 and 20), each in cell 300 + i with
// its claim button (100, enabled once unlocked) or its taken mark (101); the online time in text
// 500; close button 400, which also restarts the head menu's timer for opening it by itself.
//
// A claim pays only a reward that is unlocked and not yet taken, and its button hides at once, so
// two releases in one frame pay once.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_Event : public PopupFrame<Pop_Event> {
public:
    static constexpr const char* kSceneFile = "ui18eventScene.csb";
    static constexpr int kRwdCnt = 4;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doTouchAction_btn(int index);
    void doTouchAction_rwd(int i);

    eng::Node* getCell(int i) const { return (i >= 0 && i < kRwdCnt) ? m_cells[i] : nullptr; }
    eng::Node* getGotMark(int i) const { return (i >= 0 && i < kRwdCnt) ? m_gotMarks[i] : nullptr; }
    eng::ui::Button* getClaimButton(int i) const { return (i >= 0 && i < kRwdCnt) ? m_claimButtons[i] : nullptr; }
    eng::ui::Button* getCloseButton() const { return m_closeButton; }
    eng::ui::Text* getTimeText() const { return m_timeText; }

private:
    void updateShowButton();

    eng::Node* m_cells[kRwdCnt] = {};
    eng::Node* m_gotMarks[kRwdCnt] = {};
    eng::ui::Button* m_claimButtons[kRwdCnt] = {};
    eng::ui::Button* m_closeButton = nullptr;
    eng::ui::Text* m_timeText = nullptr;
};

}  // namespace Y_Arcade
