// The level selection page ("ui24selectScene1.csb"), as far as the framework needs it: built
// ahead by the cover page, entered with setIn(type, true) (type 0 fruit, 1 snake virus, 2
// spot-the-differences levels, kept as the show index). Unlike the other pages it unregisters
// itself once its exit has ended, so the next getShared() builds a fresh page.
//
// Head buttons 300-303 (panel child 300) act only while the page is touchable: touch-down plays
// the click effect, release runs doTouchAction_btn(tag - 300); 302 goes back to the head menu.
// Button 303 shows only for type 1.
//
// Decisions of this file:
// - The level strip, the reward payments and the level start are not part of this page yet; the
//   buttons other than 302 do nothing.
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

class UI_SelectLv : public G_UINode {
public:
    enum LV_TYPE { LV_FRUIT = 0, LV_VIRUS = 1, LV_DIFFERENCES = 2 };
    static constexpr int kButtonCnt = 4;

    static UI_SelectLv* getShared();
    static void delShared();

    ~UI_SelectLv() override;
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

protected:
    UI_SelectLv() = default;

private:
    friend class G_UINode;

    eng::ui::Button* m_buttons[kButtonCnt] = {};

    static UI_SelectLv* s_pShared;
};

}  // namespace Y_Arcade
