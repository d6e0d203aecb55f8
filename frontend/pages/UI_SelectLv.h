// The level selection page ("ui24selectScene1.csb"), as far as the framework needs it: built
// ahead by the cover page, entered with setIn(type, true) (type 0 fruit, 1 snake virus, 2
// spot-the-differences levels, kept as the show index). Unlike the other pages it unregisters
// itself once its exit has ended, so the next getShared() builds a fresh page.
//
// Head buttons 300-303 (panel child 300): release of 300 + i runs doTouchAction_btn(i); 302 goes
// back to the head menu. Button 303 shows only for type 1.
//
// Decisions of this file:
// - The level strip, the reward payments and the level start are not part of this page yet; the
//   buttons other than 302 do nothing.
#pragma once
#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
}

namespace Y_Arcade {

class UI_SelectLv : public G_Screen<UI_SelectLv> {
public:
    enum LV_TYPE { LV_FRUIT = 0, LV_VIRUS = 1, LV_DIFFERENCES = 2 };
    static constexpr const char* kSceneFile = "ui24selectScene1.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kButtonCnt = 4;

    bool initShow();
    void doEnterStart() override;
    void doExitEnd() override;
    void doTouchAction_btn(int index);

    eng::ui::Button* getButton(int index) const {
        return (index >= 0 && index < kButtonCnt) ? m_buttons[index] : nullptr;
    }

private:
    eng::ui::Button* m_buttons[kButtonCnt] = {};
};

}  // namespace Y_Arcade
