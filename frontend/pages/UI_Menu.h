// The head menu page ("ui14headmenu01.csb"), as far as the framework needs it: built on the first
// getShared() (the cover page builds it ahead, the root layer's back key may build it early),
// entered with setIn(0, true) at its mode-list tab, asked isShowing() / isTouchEnable() by the
// back key. Every completed entry sets the boot phase to 4.
//
// The head bar (panel child 100) carries the sixteen buttons 300-315; they are bound to
// touchEvent_btn, which acts only while the page is touchable: touch-down plays the click effect,
// release runs doTouchAction_btn(tag - 300).
//
// Decisions of this file:
// - The tab pages, the button actions and the display refresh are not part of this page yet:
//   doTouchAction_btn and update do nothing.
#pragma once
#include "eng/Input.h"
#include "framework/G_UINode.h"

namespace eng {
class Ref;
namespace ui {
class Button;
}
}  // namespace eng

namespace Y_Arcade {

class UI_Menu : public G_UINode {
public:
    enum TAB_INDEX { TAB_MODE = 0, TAB_ACHI = 1, TAB_SHOP = 2, TAB_SIGN = 3 };
    static constexpr int kButtonCnt = 16;

    static UI_Menu* getShared();
    static void delShared();

    ~UI_Menu() override;
    void update(float dt) override;
    bool init() override;
    void doEnterStart() override;
    void doEnterEnd() override;
    void doExitStart() override;
    void doExitEnd() override;

    void touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type);
    void doTouchAction_btn(int index);

    eng::ui::Button* getButton(int index) const {
        return (index >= 0 && index < kButtonCnt) ? m_buttons[index] : nullptr;
    }
    int getEnterCount() const { return m_enterCount; }

protected:
    UI_Menu() = default;

private:
    friend class G_UINode;

    eng::ui::Button* m_buttons[kButtonCnt] = {};
    int m_enterCount = 0;

    static UI_Menu* s_pShared;
};

}  // namespace Y_Arcade
