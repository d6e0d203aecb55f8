// The level-cleared popup ("ui24levelreward_1.csb"), shown by the level reward popup's close
// button with the same RWD_CODE: it shows the reward again and offers the next level, the first
// level of the current mode not yet cleared (its best stage), while that level has a row in the
// mode's level table (any other mode: below 1,000,000).
//
// Buttons (main panel 100): 300 closes; 301 (shown only with a next level) closes and, once the
// exit has ended, starts that level through the round door. The native ad is hidden when the exit
// starts.
#pragma once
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

class Pop_LvNext : public PopupFrame<Pop_LvNext> {
public:
    static constexpr const char* kSceneFile = "ui24levelreward_1.csb";
    static constexpr int kPictureCnt = 3;
    static constexpr int kOtherModeLvCnt = 1000000;

    // Level lv of the current mode: a level mode (1, 5, 13) starts it through the round door, as
    // the level selection's choice does; any other mode only resets the run and stores the stage.
    static void startLevel(int lv);
    // Rows of the level table of a level mode; `other` for any other mode.
    static int levelCountOf(int mode, int other);

    bool initShow();
    void doEnterStart() override;
    void doExitStart() override;
    void doTouchAction_btn(int index);

    int getNextLv() const { return m_nextLv; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < 2) ? m_buttons[i] : nullptr; }
    eng::arm::Armature* getFigure() const { return m_figure; }
    eng::ui::Text* getAmountText() const { return m_amount; }
    eng::Node* getPicture(int i) const { return (i >= 0 && i < kPictureCnt) ? m_pictures[i] : nullptr; }

private:
    void resetShowButton();

    int m_nextLv = -1;
    eng::ui::Button* m_buttons[2] = {};
    eng::arm::Armature* m_figure = nullptr;
    eng::ui::Text* m_amount = nullptr;
    eng::Node* m_pictures[kPictureCnt] = {};
};

}  // namespace Y_Arcade
