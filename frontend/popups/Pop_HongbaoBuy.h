// The red-envelope exchange ("ui28hongbaoScene1.csb"), opened by the head menu with setIn(0, true)
// once the balance has reached the cap: each exchange costs exactly one cap's worth of balance.
// Buttons: 300 close (reported); 301, 302, 303 snake skins 18, 20, 19; 304 80000 gold and 200
// diamonds. Text 200 shows the balance ("%0.2f", every frame).
//
// A skin button is enabled at entry exactly when its skin is not owned, and is disabled on the
// frame its skin becomes owned. An exchange with the balance below the cap, or for an owned skin,
// does nothing; a paid one shows the reward display and leaves the popup open.
//
// The balance is compared with the cap as the floats they are: a balance that shows "6.00" but
// lies a hair below 6 is refused until the next grant.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_HongbaoBuy : public PopupFrame<Pop_HongbaoBuy> {
public:
    static constexpr const char* kSceneFile = "ui28hongbaoScene1.csb";
    enum BUTTON { BTN_CLOSE = 0, BTN_SKIN_18, BTN_SKIN_20, BTN_SKIN_19, BTN_GOLD, BTN_CNT };
    static constexpr int kPackGold = 80000;
    static constexpr int kPackDiamonds = 200;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    // The skin an exchange button offers (-1 for the others).
    static int skinOf(int index);

    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }
    eng::ui::Text* getBalanceText() const { return m_balanceText; }

private:
    void updateShowButton();

    eng::ui::Button* m_buttons[BTN_CNT] = {};
    eng::ui::Text* m_balanceText = nullptr;
};

}  // namespace Y_Arcade
