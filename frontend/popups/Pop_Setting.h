// The settings and about popup ("ui21aboutScene.csb"), opened from the head menu with
// setIn(0, true): music and effect switches (300/301, 302/303: the one shown tells the switch's
// state; neither is saved), close (304, reported), social connect (305, while not connected) and
// share (309, while connected), three links (306-308) and a hidden button 310.
//
// The connect badge (305/100) shows while the player has never connected, the share badge (309/100)
// while nothing was shared today. Connect and share results and their rewards come through the
// platform's callbacks; the popup only follows the resulting state, every frame it is up, and still
// during its exit clip.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_Setting : public PopupFrame<Pop_Setting> {
public:
    static constexpr const char* kSceneFile = "ui21aboutScene.csb";
    static constexpr int kButtonCnt = 11;   // 300-310

    enum BUTTON {
        BTN_MUSIC_OFF = 0, BTN_MUSIC_ON, BTN_EFFECT_OFF, BTN_EFFECT_ON, BTN_CLOSE, BTN_CONNECT,
        BTN_LINK_2, BTN_LINK_3, BTN_LINK_1, BTN_SHARE, BTN_10
    };

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doExitStart() override;
    void doExitEnd() override;
    void doTouchAction_btn(int index);

    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < kButtonCnt) ? m_buttons[i] : nullptr; }
    eng::Node* getConnectBadge() const { return m_connectBadge; }
    eng::Node* getShareBadge() const { return m_shareBadge; }

private:
    void resetShowButton();
    void updateShowButton();

    eng::ui::Button* m_buttons[kButtonCnt] = {};
    eng::Node* m_connectBadge = nullptr;
    eng::Node* m_shareBadge = nullptr;
};

}  // namespace Y_Arcade
