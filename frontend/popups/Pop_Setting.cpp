/*
 * Runs the settings popup from two refresh paths. The sound buttons change only through taps here,
 * so they are set at entry and after each swap. The social buttons and badges depend on shared
 * state that changes outside the popup, so update re-reads them every frame until the exit has
 * ended. Connect and share taps only start a platform request.
 */
#include "frontend/popups/Pop_Setting.h"

#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kBadgeTag = 100;

void show(eng::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

bool Pop_Setting::initShow() {
    bindButtons(m_panel, kFirstButtonTag, kButtonCnt, m_buttons, [this](int i) { doTouchAction_btn(i); });
    // Both badges are searched for beneath their buttons, so the buttons must be bound before
    // this.
    m_connectBadge = findWidget(m_buttons[BTN_CONNECT], {kBadgeTag});
    m_shareBadge = findWidget(m_buttons[BTN_SHARE], {kBadgeTag});
    if (m_panel) m_panel->setCascadeOpacityEnabled(true);
    return true;
}

void Pop_Setting::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
}

// The social buttons keep following the connection while the popup slides out.
void Pop_Setting::doExitStart() { G_UINode::doExitStart(); }

// Stops the per-frame update here, because doExitStart skips the frame's own exit step.
void Pop_Setting::doExitEnd() {
    PopupFrame::doExitEnd();
    unscheduleUpdate();
}

void Pop_Setting::update(float) { updateShowButton(); }

// Shows one button of each on/off pair, the one that matches the current state. It must follow
// every swap, since update doesn't touch these buttons.
void Pop_Setting::resetShowButton() {
    const G_Music* music = G_Music::getShared();
    show(m_buttons[BTN_MUSIC_OFF], !music->isOpened_BG());
    show(m_buttons[BTN_MUSIC_ON], music->isOpened_BG());
    show(m_buttons[BTN_EFFECT_OFF], !music->isOpened_EF());
    show(m_buttons[BTN_EFFECT_ON], music->isOpened_EF());
    show(m_buttons[BTN_10], false);
}

// Exactly one of connect and share is shown, so the pair changes over in the first update after
// the connection flag does.
void Pop_Setting::updateShowButton() {
    const G_GDBase* base = G_GD::getShared()->getBase();
    const bool connected = G_GameRun::getShared()->m_fbConnected;
    show(m_buttons[BTN_CONNECT], !connected);
    show(m_buttons[BTN_SHARE], connected);
    show(m_connectBadge, base->m_fbCount == 0);
    show(m_shareBadge, !base->isFBShared());
}

void Pop_Setting::doTouchAction_btn(int index) {
    G_Music* music = G_Music::getShared();
    switch (index) {
        // Both buttons of a pair lead to the same swap, as only the one for the current state can
        // be seen.
        case BTN_MUSIC_OFF:
        case BTN_MUSIC_ON:
            music->swapOpened_BG();
            resetShowButton();
            break;
        case BTN_EFFECT_OFF:
        case BTN_EFFECT_ON:
            music->swapOpened_EF();
            resetShowButton();
            break;
        case BTN_CLOSE:
            closeByButton();
            break;
        case BTN_CONNECT:
            SMS_Charge::sms_connectFB();
            break;
        case BTN_LINK_2:
            SMS_Charge::sms_openUrl(URL_MENU_2);
            break;
        case BTN_LINK_3:
            SMS_Charge::sms_openUrl(URL_SETTINGS_3);
            break;
        case BTN_LINK_1:
            SMS_Charge::sms_openUrl(URL_PAUSE);
            break;
        case BTN_SHARE:
            SMS_Charge::sms_sharedFB();
            break;
        default:
            break;
    }
}

}  // namespace Y_Arcade
