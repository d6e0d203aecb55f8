// The chest figure of the level reward chest ("ui26level_boxNode.csb", with its own timeline of
// the clips "box_up", "box_loop" and "box_open"): it appears, waits, and reveals its list of
// rewards one per open, in the reward cell (an item figure with "+%d", or one of four pictures).
// The popup (a ChestPopup: Pop_LvRwd_Box, Pop_Chest2) steps it from its own update; the node is not
// scheduled by itself. Kinds of the figure (ChestNode) load their own scene file into the same
// tree and reveal their rewards their own way (showRwd).
//
// States: 1 appearing, 2 waiting, 4 opening, 6 opened. The end of a clip is noticed on the next
// update: "box_up" ended -> waiting; "box_open" ended -> the open button grows back, or after the
// last reward the popup's finishing step; then opened.
#pragma once
#include <string>
#include <vector>

#include "frontend/popups/G_SceneNode.h"

namespace eng {
namespace arm {
class Armature;
}
namespace ui {
class Text;
}
}  // namespace eng

namespace Y_Arcade {

class ChestOwner;

class LvRwdBoxNode : public G_SceneNode {
public:
    enum BOX_STATE { BOX_APPEAR = 1, BOX_WAIT = 2, BOX_OPENING = 4, BOX_OPENED = 6 };
    enum RWD_KIND { RWD_ITEM = 0, RWD_PICTURE = 1 };
    // One reward of the list: kind, id (item 0-8 or picture 0-3), count (shown for items).
    struct RwdInfo {
        int kind = 0;
        int id = 0;
        int count = 0;
    };
    static constexpr const char* kSceneFile = "ui26level_boxNode.csb";
    static constexpr int kPictureCnt = 4;
    static constexpr int kItemAniBase = 18;
    ENG_CREATE(LvRwdBoxNode)
    bool init() override;
    void update(float dt) override;

    ChestOwner* m_owner = nullptr;

    void clearRwd() { m_rwds.clear(); }
    void addRwd(int kind, int id, int count) { m_rwds.push_back(RwdInfo{kind, id, count}); }
    // A fresh showing: no clip over, nothing revealed, then appearing.
    void restart();
    void setAppear();
    void setWait();
    void setOpen();
    void runATL(const std::string& name, bool loop);

    int getState() const { return m_state; }
    int getOpenIdx() const { return m_openIdx; }
    int getRwdCnt() const { return static_cast<int>(m_rwds.size()); }
    const std::vector<RwdInfo>& getRwds() const { return m_rwds; }
    bool isClipOver() const { return m_clipOver; }
    eng::arm::Armature* getBoxAni() const { return m_boxAni; }
    eng::arm::Armature* getItemAni() const { return m_itemAni; }
    eng::ui::Text* getAmountText() const { return m_amount; }
    eng::Node* getPicture(int i) const { return (i >= 0 && i < kPictureCnt) ? m_pictures[i] : nullptr; }

protected:
    // The shared tree: chest figure R/200/100, amount text R/300/200, item figure R/300/300/100.
    bool initFrom(const char* file);
    // Shows (and, for some kinds, credits) one reward in the cell.
    virtual void showRwd(const RwdInfo& rwd);
    eng::Node* getHolder() const { return m_holder; }

private:
    void offerNext();
    void playBox(int index, int loop);

    eng::arm::Armature* m_boxAni = nullptr;
    eng::ui::Text* m_amount = nullptr;
    eng::arm::Armature* m_itemAni = nullptr;
    eng::Node* m_holder = nullptr;
    eng::Node* m_pictures[kPictureCnt] = {};
    int m_state = BOX_APPEAR;
    std::vector<RwdInfo> m_rwds;
    int m_openIdx = 0;
    bool m_clipOver = false;
};

}  // namespace Y_Arcade
