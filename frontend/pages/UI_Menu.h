// The head menu page ("ui14headmenu01.csb"), as far as the framework needs it: built on the first
// getShared() (the cover page builds it ahead, the root layer's back key may build it early),
// entered with setIn(0, true) at its mode-list tab, asked isShowing() / isTouchEnable() by the
// back key. Every completed entry sets the boot phase to 4.
//
// The head bar (panel child 100) carries the sixteen buttons 300-315; release of button 300 + i
// runs doTouchAction_btn(i) (the screen base's button rule).
//
// Decisions of this file:
// - The tab pages, the button actions and the display refresh are not part of this page yet:
//   doTouchAction_btn does nothing.
#pragma once
#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
}

namespace Y_Arcade {

class UI_Menu : public G_Screen<UI_Menu> {
public:
    enum TAB_INDEX { TAB_MODE = 0, TAB_ACHI = 1, TAB_SHOP = 2, TAB_SIGN = 3 };
    static constexpr const char* kSceneFile = "ui14headmenu01.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kButtonCnt = 16;

    bool initShow();
    void doEnterEnd() override;
    void doTouchAction_btn(int index);

    eng::ui::Button* getButton(int index) const {
        return (index >= 0 && index < kButtonCnt) ? m_buttons[index] : nullptr;
    }
    int getEnterCount() const { return m_enterCount; }

private:
    eng::ui::Button* m_buttons[kButtonCnt] = {};
    int m_enterCount = 0;
};

}  // namespace Y_Arcade
