// The level reward popup ("ui24levelreward.csb"): announces a level reward the level selection
// has already paid. The show index is a RWD_CODE: the kind in bits 16-31 (0 gold, 1 diamonds,
// 2 an unlocked mode), in bits 0-15 the amount credited or, for kind 2, the index 0-2 into the
// modes {0, 3, 2}. Kind 0 and 1 show the reward figure (animation 0 gold, 1 diamonds) with "x%d";
// kind 2 shows mode picture 201 + n (none for n above 2). The popup pays nothing itself.
//
// Buttons of the main panel (100; the second panel 101 is always hidden, its buttons act the same):
//   300  analytics "popup closed", then the popup slides out and the level-cleared popup
//        (Pop_LvNext) shows the same code
//   301  for a mode reward of 0-2: that mode becomes current and the level selection leaves for the
//        pre-game page (through the pre-game door); in every case the popup slides out, no
//        level-cleared popup follows
// The native ad is shown when the entry has ended (Pop_LvNext hides it).
//
// Decisions of this file:
// - The road to the pre-game page is the door G_Doors::prepareFromLevels (the level selection is
//   on a higher floor); an empty door only closes the popup.
#pragma once
#include <functional>

#include "frontend/popups/PopupFrame.h"

namespace eng {
namespace arm {
class Armature;
}
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class Pop_LvRwd : public PopupFrame<Pop_LvRwd> {
public:
    enum RWD_KIND { RWD_GOLD = 0, RWD_DIAMOND = 1, RWD_MODE = 2 };
    static constexpr const char* kSceneFile = "ui24levelreward.csb";
    static constexpr int kPictureCnt = 3;

    static int makeCode(int kind, int n) { return kind << 16 | (n & 0xFFFF); }
    static int kindOf(int code) { return static_cast<int>(static_cast<unsigned>(code) >> 16); }
    static int valueOf(int code) { return code & 0xFFFF; }
    // The mode a mode reward of index n unlocks; -1 outside 0-2.
    static int unlockModeOf(int n);

    // The reward picture of a code, shared with the level-cleared popup: the figure plays
    // animation 0 or 1 with "x%d" in the amount text for gold and diamonds; `group` (the figure's
    // holder) shows for those, picture i for a mode reward of index i. Returns the picture index
    // (0 figure, 1-3 mode pictures, -1 none).
    static int showReward(int code, eng::arm::Armature* figure, eng::ui::Text* amount, eng::Node* group,
                          eng::Node* const pictures[kPictureCnt]);

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void doTouchAction_btn(int index);

    int getRwdKind() const { return m_rwdKind; }
    int getRwdValue() const { return m_rwdValue; }
    eng::Node* getMainPanel() const { return m_main; }
    eng::Node* getSecondPanel() const { return m_second; }
    eng::Node* getRewardGroup() const { return m_group; }
    eng::arm::Armature* getFigure() const { return m_figure; }
    eng::ui::Text* getAmountText() const { return m_amount; }
    eng::Node* getPicture(int i) const { return (i >= 0 && i < kPictureCnt) ? m_pictures[i] : nullptr; }

private:
    void resetShowButton();

    int m_rwdKind = 0;
    int m_rwdValue = 0;
    eng::Node* m_main = nullptr;
    eng::Node* m_second = nullptr;
    eng::Node* m_group = nullptr;
    eng::arm::Armature* m_figure = nullptr;
    eng::ui::Text* m_amount = nullptr;
    eng::Node* m_pictures[kPictureCnt] = {};
};

}  // namespace Y_Arcade
