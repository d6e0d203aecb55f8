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
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_HongbaoGet : public PopupFrame<Pop_HongbaoGet> {
public:
    static constexpr const char* kSceneFile = "ui28hongbaoScene.csb";

    bool initShow();
    bool checkPopup();
    void setShowInfo(float amount, float balance);
    void doTouchAction_btn(int index);

    // The grant for a total granted so far, a grant count and the cap, given the two random draws
    // (r70 in 0-69, r250 in 100-249).
    static float calcAmount(float total, int count, float cap, int r70, int r250);

    eng::ui::Button* m_closeBtn = nullptr;
    eng::ui::Text* m_amountText = nullptr;
    eng::ui::Text* m_balanceText = nullptr;
    eng::ui::Text* m_capText = nullptr;
};

}  // namespace Y_Arcade
