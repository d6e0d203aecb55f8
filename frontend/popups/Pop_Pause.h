// The pause popup ("ui12stopScene.csb"): shown by a round page's pause button with setIn(0, true);
// while it is on the popup layer the page does not advance its world. Music and effect switches,
// resume (304), leave to the mode's entry page (305: run state 11), leave to the head menu (306:
// run state 13), a rewarded ad for 500 gold (307, ad 3, credited by the SDK answer and consumed
// here), the shop (308), social connect and share (309, 310, shown with switch 14) and a link
// (312, with switch 14; 311 stays hidden).
//
// Once fully shown it opens the more-games popup over itself on a coin toss with switch 6 on, and
// otherwise asks for an interstitial (result ignored). Every frame it shows the gold, follows the
// social connection (309 while not connected, 310 while connected; 309's badge while the player
// has never connected, 310's while not shared today) and consumes an earned gold ad.
//
// Widgets: buttons 300-312 on the panel; 401 gold text; 309/100 and 310/100 badges; group 500
// (kept hidden).
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_Pause : public PopupFrame<Pop_Pause> {
public:
    static constexpr const char* kSceneFile = "ui12stopScene.csb";
    static constexpr int kButtonCnt = 13;   // 300-312

    enum BUTTON {
        BTN_MUSIC_OFF = 0, BTN_MUSIC_ON, BTN_EFFECT_OFF, BTN_EFFECT_ON, BTN_RESUME, BTN_LEAVE, BTN_HOME,
        BTN_AD_GOLD, BTN_SHOP, BTN_CONNECT, BTN_SHARE, BTN_11, BTN_LINK
    };

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doEnterEnd() override;
    void doTouchAction_btn(int index);

    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < kButtonCnt) ? m_buttons[i] : nullptr; }
    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::Node* getBadge(int i) const { return (i == 0 || i == 1) ? m_badges[i] : nullptr; }
    bool isSocial() const { return m_social; }

private:
    void resetShowButton();
    void resetSwitchButtons();
    void updateShowButton();

    bool m_social = false;
    eng::ui::Button* m_buttons[kButtonCnt] = {};
    eng::ui::Text* m_goldText = nullptr;
    eng::Node* m_badges[2] = {};   // connect, share
    eng::Node* m_group = nullptr;
};

}  // namespace Y_Arcade
