// The revive offer ("ui10continueScene.csb"): shown by a round's page when the world has written
// run state 7. A 10 s radial countdown, a rewarded-ad revive (ad 2), a gold revive priced by the
// round's revive count (300, 500, 1000; the price of the third offer stays for the later ones) and
// a give-up button that grows in 2 s after the popup is fully shown. It answers only through the
// run state: 9 revive (revive count + 1), 2 lost (given up or timed out).
//
// Widgets: panel 200 (group, cascade opacity) -> 100 armature (movement 0 once at entry), 200
// seconds text, 101 ring placeholder; 1000 bonus mark (shown with the ad offer: an ad revive also
// pays one diamond and shows it); buttons 300 ad revive, 301 give up, 302 gold revive -> 283 price.
// The ring is a reverse radial timer over "img/revive_prog.png" at the placeholder, in group 200,
// following the group's displayed opacity.
//
// The countdown runs only while the popup is touchable, so it stops while the revive ad plays.
// A gold tap while short opens the pack popup (code 200) when ad offers are on. update runs until
// the exit has ended; the looping timer sound stops when the exit starts.
//
// Decisions of this file:
// - One decision per offer: the first of revive (ad or gold), give up and time out closes the
//   offer; any later ad success, tap or countdown end of that showing pays and writes nothing.
//   A revive-ad success that arrives with the offer closed is still consumed (the request state
//   goes idle), so it cannot block later requests.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng {
class ProgressTimer;
namespace arm {
class Armature;
}
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class Pop_Revive : public PopupFrame<Pop_Revive> {
public:
    static constexpr const char* kSceneFile = "ui10continueScene.csb";
    static constexpr float kTime = 10.0f;
    static constexpr int kPriceCnt = 3;
    static constexpr int kPrices[kPriceCnt] = {300, 500, 1000};
    static constexpr unsigned kBonusCode = 0x02000001;   // one diamond
    static constexpr int kGiftCode = 200;

    enum BUTTON { BTN_AD = 0, BTN_GIVE_UP = 1, BTN_GOLD = 2, BTN_CNT = 3 };

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doEnterEnd() override;
    void doExitStart() override;
    void doExitEnd() override;
    void doTouchAction_btn(int index);

    int getPrice() const { return m_price; }
    float getTimeLeft() const { return m_timeLeft; }
    bool isOfferOpen() const { return m_offerOpen; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }
    eng::ui::Text* getPriceText() const { return m_priceText; }
    eng::ui::Text* getTimeText() const { return m_timeText; }
    eng::Node* getBonusMark() const { return m_bonusMark; }
    eng::ProgressTimer* getRing() const { return m_ring; }

private:
    void resetShowButton();
    void setTimeShow();
    void doRevive();
    void decide(int runState);

    int m_price = 0;
    float m_timeLeft = kTime;
    int m_timerSound = -1;
    bool m_offerOpen = false;
    eng::Node* m_group = nullptr;
    eng::arm::Armature* m_armature = nullptr;
    eng::ui::Text* m_timeText = nullptr;
    eng::Node* m_bonusMark = nullptr;
    eng::ui::Button* m_buttons[BTN_CNT] = {};
    eng::ui::Text* m_priceText = nullptr;
    eng::ProgressTimer* m_ring = nullptr;
};

}  // namespace Y_Arcade
