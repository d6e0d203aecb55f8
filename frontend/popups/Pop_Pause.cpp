/*
 * Runs the pause menu on top of a round. Entering sets the sound and social buttons, and update
 * then re-reads gold, connection state and the ad request from the shared G_GD and G_GameRun
 * objects each frame. A tap flips a sound switch, starts a platform or ad request, opens the shop
 * on top, or slides the popup out. Leaving the round is passed on only through the run state;
 * resuming leaves that state untouched.
 */
#include "frontend/popups/Pop_Pause.h"

#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kGoldTag = 401;
constexpr int kBadgeTag = 100;
constexpr int kGroupTag = 500;

void show(eng::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

// The buttons are bound first because the two badges are looked up beneath their buttons, not
// beneath the panel.
bool Pop_Pause::initShow() {
    bindButtons(m_panel, kFirstButtonTag, kButtonCnt, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_goldText = findAs<eng::ui::Text>(m_panel, {kGoldTag});
    m_badges[0] = findWidget(m_buttons[BTN_CONNECT], {kBadgeTag});
    m_badges[1] = findWidget(m_buttons[BTN_SHARE], {kBadgeTag});
    m_group = findWidget(m_panel, {kGroupTag});
    return true;
}

void Pop_Pause::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
    show(m_group, false);
}

// Each switch has two buttons and shows exactly one of them, so this must run again after every
// swap or the old state stays on screen.
void Pop_Pause::resetSwitchButtons() {
    const G_Music* music = G_Music::getShared();
    show(m_buttons[BTN_MUSIC_OFF], !music->isOpened_BG());
    show(m_buttons[BTN_MUSIC_ON], music->isOpened_BG());
    show(m_buttons[BTN_EFFECT_OFF], !music->isOpened_EF());
    show(m_buttons[BTN_EFFECT_ON], music->isOpened_EF());
}

void Pop_Pause::resetShowButton() {
    resetSwitchButtons();
    // Read once per entry: a change of the switch while the popup is up takes effect at the next
    // entry.
    m_social = SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_SOCIAL);
    show(m_buttons[BTN_CONNECT], m_social);
    show(m_buttons[BTN_SHARE], m_social);
    show(m_buttons[BTN_LINK], m_social);
    show(m_buttons[BTN_11], false);
}

void Pop_Pause::doEnterEnd() {
    PopupFrame::doEnterEnd();
    const bool coin = G_Tools::getRandom(2u) == 0;
    // With the switch off, both results of the toss lead to the interstitial. With it on, a
    // winning toss never asks for one, even if the popup lookup gives null.
    if (coin && SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_MORE_GAMES)) {
        if (G_UINode* more = PopRoles::get(PopRoles::POP_MORE)) more->setIn(0, true);
    } else {
        G_GameRun::getShared()->setBuyStart(ADS_KIND_INTERSTITIAL, ADS_INTERSTITIAL, 0);
    }
}

void Pop_Pause::update(float) { updateShowButton(); }

void Pop_Pause::updateShowButton() {
    G_GDBase* base = G_GD::getShared()->getBase();
    setTextf(m_goldText, "%d", base->getMoney(G_GDBase::MONEY_GOLD));
    G_GameRun* run = G_GameRun::getShared();
    // Without this test the connection state would bring back buttons that resetShowButton has
    // hidden.
    if (m_social) {
        show(m_buttons[BTN_CONNECT], !run->m_fbConnected);
        show(m_buttons[BTN_SHARE], run->m_fbConnected);
        show(m_badges[0], base->m_fbCount == 0);
        show(m_badges[1], !base->isFBShared());
    }
    // Only a gold ad is consumed; a success of another type is left for its own requester.
    if (run->isBuySucc_ad() && run->m_buyType == ADS_GOLD) run->setBuyOver();
}

void Pop_Pause::doTouchAction_btn(int index) {
    G_Music* music = G_Music::getShared();
    G_GameRun* run = G_GameRun::getShared();
    switch (index) {
        case BTN_MUSIC_OFF:
        case BTN_MUSIC_ON:
            music->swapOpened_BG();
            resetSwitchButtons();
            break;
        case BTN_EFFECT_OFF:
        case BTN_EFFECT_ON:
            music->swapOpened_EF();
            resetSwitchButtons();
            break;
        case BTN_RESUME:
            setOut(true);
            break;
        case BTN_LEAVE:
            // The exit state is written before the slide-out begins.
            run->m_runState = G_GameRun::RUN_EXIT_ENTRY;
            setOut(true);
            break;
        case BTN_HOME:
            run->m_runState = G_GameRun::RUN_EXIT_MENU;
            setOut(true);
            break;
        case BTN_AD_GOLD:
            run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0);
            break;
        case BTN_SHOP:
            if (G_UINode* shop = PopRoles::get(PopRoles::POP_SHOP)) shop->setIn(0, true);
            break;
        case BTN_CONNECT:
            SMS_Charge::sms_connectFB();
            break;
        case BTN_SHARE:
            SMS_Charge::sms_sharedFB();
            break;
        case BTN_LINK:
            SMS_Charge::sms_openUrl(URL_PAUSE);
            break;
        default:
            break;
    }
}

}  // namespace Y_Arcade
