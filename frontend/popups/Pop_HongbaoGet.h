// The red-envelope grant popup ("ui28hongbaoScene.csb"): opened only by its own checkPopup(),
// which the root layer's main tick calls after an earned rewarded ad while red envelopes are on.
// checkPopup grants a random amount into the base save record (saved), shows the popup with the
// amount and the new balance and answers true.
//
// Grant, in single-precision floats, with a the total granted so far, n the grant count and c the
// cap (6.0): damping d = (random(70) + 30) * 0.4 / 100 when a > c, 1 - (a / c - 0.4) when
// a > 0.4 c, else 1; e = random(100, 250) / 100; k = (3 - n) * 2 + e while n < 3, else e;
// amount = max(c * d * k / 50, 0.01).
//
// Widgets under the panel: 300 close button, 200 amount text, 201 balance text, 400 cap text
// ("%d" of the cap, written once). The close button acts only while the popup is touchable.
#pragma once
#include "eng/Input.h"
#include "framework/G_UINode.h"

namespace eng {
class Ref;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class Pop_HongbaoGet : public G_UINode {
public:
    static Pop_HongbaoGet* getShared();
    static void delShared();

    ~Pop_HongbaoGet() override;
    void update(float dt) override;
    bool init() override;
    void doEnterStart() override;
    void doEnterEnd() override;
    void doExitStart() override;
    void doExitEnd() override;

    bool checkPopup();
    void setShowInfo(float amount, float balance);

    void touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type);
    void doTouchAction_btn(int index);

    // The grant for a total granted so far, a grant count and the cap, given the two random draws
    // (r70 in 0-69, r250 in 100-249).
    static float calcAmount(float total, int count, float cap, int r70, int r250);

    eng::ui::Button* m_closeBtn = nullptr;
    eng::ui::Text* m_amountText = nullptr;
    eng::ui::Text* m_balanceText = nullptr;
    eng::ui::Text* m_capText = nullptr;

protected:
    Pop_HongbaoGet() = default;

private:
    friend class G_UINode;

    static Pop_HongbaoGet* s_pShared;
};

}  // namespace Y_Arcade
