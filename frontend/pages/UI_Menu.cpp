/*
 * Runs the menu's head bar: looks up its widgets once, decides which buttons show, copies save
 * data into the labels and turns taps into tab switches, popups or links. doEnterStart settles
 * button visibility and then brings in the current tab page through changeShowIndex, the same path
 * a tab tap takes. While the page is shown, update polls the save data through updateShowButton,
 * so code that changes the purse need not notify this page. m_showIndex links these steps: it
 * picks the tab page, the disabled button and the banner request at the end of an entry.
 */
#include "frontend/pages/UI_Menu.h"

#include <cstdio>

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/pages/UI_Mode.h"

namespace Y_Arcade {

namespace {
// Tags are unique only under one parent: 100 is the head bar, a red dot and the VIP badge, so each
// lookup must start from the right node.
constexpr int kHeadBarTag = 100;
constexpr int kFirstButtonTag = 300;
constexpr int kDotTag = 100;
constexpr int kBadgeTag = 100;
constexpr int kGoldIconTag = 101;
constexpr int kGoldTag = 200;
constexpr int kDiamondTag = 201;
constexpr int kTimedBoxTag = 400;
constexpr int kHongbaoTag = 500;

// Button indices (tag - 300).
enum BUTTON {
    // The four tab values must equal TAB_INDEX, because a tapped button's index goes straight to
    // changeShowIndex as the tab.
    BTN_TAB_MODE = 0,
    BTN_TAB_ACHI = 1,
    BTN_TAB_SHOP = 2,
    BTN_TAB_SIGN = 3,
    BTN_SETTING = 4,
    BTN_GIFT_GOLD = 5,
    BTN_GIFT_DIAMOND = 6,
    BTN_EVENT = 7,
    BTN_VIP = 8,
    BTN_HONGBAO = 11,
    BTN_LUCKY = 13,
    BTN_LINK0 = 14,
    BTN_LINK2 = 15
};
// Both gift buttons open the same popup; this code, handed to setIn, is what tells the two taps
// apart.
constexpr int kGiftGoldCode = 200;
constexpr int kGiftDiamondCode = 300;
// Slots of m_dots outside this list stay null, and setDotShown ignores them.
constexpr int kDotButtons[] = {BTN_TAB_ACHI, BTN_TAB_SIGN, BTN_EVENT, BTN_LUCKY};

G_GDBase* base() { return G_GD::getShared()->getBase(); }

// A null label is ignored. fmt must consume exactly one int.
void setNumber(eng::ui::Text* text, const char* fmt, int v) {
    if (!text) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    text->setString(buf);
}

// Shows a screen of the head bar's buttons (absent screens are skipped).
void showScreen(FrontScreens::SCREEN_ID id, int code, bool animated = true) {
    if (G_UINode* screen = FrontScreens::get(id)) screen->setIn(code, animated);
}

void menuEvent() { SMS_Charge::firebaseEvents(FIREBASE_MENU_TAB, 0, 0, 0, 0, 0); }

}  // namespace

// The buttons are bound first because the dots and the VIP badge are searched for inside them. The
// result is true even if a widget was not found, so later code has to test the pointers it uses.
bool UI_Menu::initShow() {
    eng::Node* bar = findWidget(m_panel, {kHeadBarTag});
    bindButtons(bar, kFirstButtonTag, kButtonCnt, m_buttons, [this](int i) { doTouchAction_btn(i); });
    for (int i : kDotButtons) m_dots[i] = findWidget(m_buttons[i], {kDotTag});
    m_goldText = findAs<eng::ui::Text>(bar, {kGoldTag});
    m_diamondText = findAs<eng::ui::Text>(bar, {kDiamondTag});
    m_vipBadge = findAs<eng::arm::Armature>(m_buttons[BTN_VIP], {kBadgeTag});
    m_tbPanel = findWidget(bar, {kTimedBoxTag});
    m_tbText = findAs<eng::ui::Text>(m_tbPanel, {300});
    m_tbBar = findAs<eng::ui::LoadingBar>(m_tbPanel, {200, 100});
    m_hbPanel = findWidget(bar, {kHongbaoTag});
    m_hbText = findAs<eng::ui::Text>(m_hbPanel, {100, 100});
    // Taken once, on the detached page at the timeline's frame 0 (the head bar at rest).
    eng::Node* icon = findWidget(bar, {kGoldIconTag});
    // Subtracting the anchor offset moves from the bar's anchor point to its lower-left corner,
    // from which the icon's position is measured. With the bar at world (360, 1200), an anchor
    // offset of (360, 50) and the icon at (80, 25), the result is (80, 1175).
    if (bar && icon && bar->getParent()) {
        m_goldIconPos = bar->getParent()->convertToWorldSpace(bar->getPosition()) - bar->getAnchorPointInPoints() +
                        icon->getPosition();
    }
    return true;
}

G_UINode* UI_Menu::getTabPage(int tab) {
    switch (tab) {
        case TAB_MODE:
            return UI_Mode::getShared();
        case TAB_ACHI:
            return FrontScreens::get(FrontScreens::PAGE_ACHI);
        case TAB_SHOP:
            return FrontScreens::get(FrontScreens::PAGE_SHOP);
        case TAB_SIGN:
            return FrontScreens::get(FrontScreens::PAGE_SIGN_IN);
        default:
            return nullptr;
    }
}

// The index is not range-checked, so it must lie in 0 to 15; a button missing from the scene is
// skipped.
void UI_Menu::setButtonShown(int index, bool shown) {
    if (m_buttons[index]) m_buttons[index]->setVisible(shown);
}

// A missing button counts as hidden, which lets the rules in resetShowButton read it without a
// separate test.
bool UI_Menu::isButtonShown(int index) const { return m_buttons[index] && m_buttons[index]->isVisible(); }

void UI_Menu::setDotShown(int index, bool shown) {
    if (m_dots[index]) m_dots[index]->setVisible(shown);
}

// The order matters, since later rules read back the visibility set by earlier ones. With snake
// and fruit modes open but no pair mode, sign-in and event show, shop and lucky hide, and the mode
// tab shows because sign-in does.
void UI_Menu::resetShowButton() {
    const bool snake = SMS_Charge::isModeOpen_any_snake();
    const bool fruit = SMS_Charge::isModeOpen_any_fruit();
    const bool pair = SMS_Charge::isModeOpen_any_pair();
    const bool shop = SMS_Charge::isModeOpen(ModeData::MODE_DIFFERENCES) && snake && fruit && pair;
    const bool adOffer = G_GameRun::getShared()->m_adOffer;
    setButtonShown(BTN_TAB_ACHI, SMS_Charge::isModeOpen_all());
    setButtonShown(BTN_TAB_SHOP, shop);
    setButtonShown(BTN_TAB_SIGN, snake && fruit);
    // Has to follow the three calls above. With none of those tabs visible there is nothing to
    // switch to, so the mode tab hides as well.
    setButtonShown(BTN_TAB_MODE, isButtonShown(BTN_TAB_ACHI) || isButtonShown(BTN_TAB_SHOP) ||
                                     isButtonShown(BTN_TAB_SIGN));
    setButtonShown(BTN_SETTING, SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_SOCIAL));
    // 305 and 306 keep the scene file's visibility.
    setButtonShown(BTN_EVENT, fruit);
    setButtonShown(BTN_VIP, isButtonShown(BTN_TAB_MODE) && adOffer);
    setButtonShown(9, false);
    setButtonShown(10, false);
    setButtonShown(12, false);
    const bool hongbao = G_GameRun::getShared()->isHongbaoEnable();
    setButtonShown(BTN_HONGBAO, hongbao);
    if (m_hbPanel) m_hbPanel->setVisible(hongbao);
    setButtonShown(BTN_LUCKY, shop);
    setButtonShown(BTN_LINK0, SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_MENU_LINK0));
    setButtonShown(BTN_LINK2, SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_MENU_LINK2));
}

// Sets only the dots' own flags. Each dot is a child of its button, so a hidden button hides its
// dot and needs no test here.
void UI_Menu::refreshShowTip() {
    G_GDBase* b = base();
    setDotShown(BTN_TAB_ACHI, G_GD::getShared()->getAchi()->hasNewCompleted());
    setDotShown(BTN_TAB_SIGN, b->hasNewSign());
    setDotShown(BTN_EVENT, !b->isOnlineRwdAllGet());
    setDotShown(BTN_LUCKY, b->m_luckyCd <= 0.0f);
}

void UI_Menu::doEnterStart() {
    G_Screen::doEnterStart();
    resetShowButton();
    const int tab = m_showIndex;
    // Makes changeShowIndex see no old page. Returning on tab 2 with the index still at 2 would
    // send page 2 out first and bring it in only afterwards; with -1 it enters directly.
    m_showIndex = -1;
    changeShowIndex(tab);
    G_Music::getShared()->play_BG(MUSIC_BG_MAIN, true);
}

void UI_Menu::doEnterEnd() {
    G_Screen::doEnterEnd();
    G_GD* gd = G_GD::getShared();
    const int today = G_Tools::getCurrentDate(0);
    // The login marker is written after both counters, so a later entry on the same date finds it
    // and adds nothing.
    if (gd->getBase()->checkLogin(today)) {
        gd->getAchi()->addValue(ACHI_LOGIN_0, 1, false);
        gd->getAchi()->addValue(ACHI_LOGIN_1, 1, true);
        gd->getBase()->setLogin(today);
    }
    G_GameRun* run = G_GameRun::getShared();
    run->m_bootPhase = G_GameRun::BOOT_MENU;
    run->setBannerShow(m_showIndex == TAB_MODE ? 1 : 0);
    // The test sees the count before this entry. The first entry takes this branch even with the
    // notice switched off, so it never opens the lucky wheel.
    if (m_enterCount++ == 0) {
        if (SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_NOTICE)) showScreen(FrontScreens::POP_NOTICE, 1);
    } else if (SMS_Charge::isModeOpen_any_snake() && SMS_Charge::isModeOpen_any_fruit() &&
               SMS_Charge::isModeOpen_any_pair() && G_Tools::getRandom(100u) <= 49) {
        showScreen(FrontScreens::POP_LUCKY, 0);
    }
    // The labels are left alone while the page enters, so they are brought up to date here.
    updateShowButton();
}

void UI_Menu::doExitStart() {
    G_Screen::doExitStart();
    // The tab page is a screen of its own and would stay up when the menu leaves, so it is sent
    // out too, unless it is absent or not showing.
    G_UINode* page = getTabPage(m_showIndex);
    if (page && page->isShowing()) page->setOut(true);
    G_GameRun::getShared()->setBannerShow(0);
}

void UI_Menu::update(float dt) {
    if (m_uiState == UI_SHOWN || m_uiState == UI_EXITING) updateShowButton();
    G_GameRun* run = G_GameRun::getShared();
    // Stands outside the state test above, so it also applies while the page enters. Once the
    // notice is showing with a parent the inner condition fails, which keeps setIn from being
    // called every frame.
    if (run->isAntiEnable() && run->isAnti()) {
        G_UINode* anti = FrontScreens::get(FrontScreens::POP_ANTI);
        // A notice left shown in a screen that has gone since (the plant home) is off screen.
        if (anti && !(anti->isShowing() && anti->getParent())) anti->setIn(0, false);
    }
}

void UI_Menu::updateShowButton() {
    G_GDBase* b = base();
    const int gold = b->getMoney(G_GDBase::MONEY_GOLD);
    // A negative remembered value forces a write; otherwise the label is touched only when the
    // amount has changed.
    if (m_shownGold < 0 || m_shownGold != gold) {
        m_shownGold = gold;
        setNumber(m_goldText, "%d", gold);
    }
    const int diamonds = b->getMoney(G_GDBase::MONEY_DIAMOND);
    if (m_shownDiamond < 0 || m_shownDiamond != diamonds) {
        m_shownDiamond = diamonds;
        setNumber(m_diamondText, "%d", diamonds);
    }
    if (m_shownVipLv < 0 || m_shownVipLv != b->m_vipLv) {
        m_shownVipLv = b->m_vipLv;
        // Reached only on a level change, so the animation is not started anew on every frame.
        if (m_vipBadge) m_vipBadge->animation()->playByIndex(b->m_vipLv + kVipAnimBase, -1, 1);
    }

    // Timed box, in whole seconds; the root tick advances it.
    const int total = static_cast<int>(b->getTimeMax_tb());
    const int elapsed = static_cast<int>(b->getTime_tb());
    // Clamped so that the countdown stops at 00:00. With a total of 300 s and 185 s elapsed, 115 s
    // are left: the text is 01:55 and the bar stands at about 61.7 percent.
    const int left = total - elapsed > 0 ? total - elapsed : 0;
    if (m_tbText) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d", left / 60, left % 60);
        m_tbText->setString(buf);
    }
    if (m_tbBar && total > 0) m_tbBar->setPercent(static_cast<float>(elapsed) * 100.0f / static_cast<float>(total));

    G_GameRun* run = G_GameRun::getShared();
    G_UIMgr* mgr = G_UIMgr::getShared();
    if (mgr && !mgr->hasPop() && SMS_Charge::isModeOpen_any_snake() && run->m_eventPopTime >= kEventPopPeriod &&
        !b->isOnlineRwdAllGet()) {
        // Cleared before the popup is requested, so an absent popup is tried again after another
        // full period and not on the next frame.
        run->m_eventPopTime = 0;
        showScreen(FrontScreens::POP_EVENT, 0);
    }

    if (m_hbText) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%0.2f", static_cast<double>(b->m_hbBalance));
        m_hbText->setString(buf);
    }
    refreshShowTip();
}

// The index and the buttons change at once, before the old page has left. Passing the tab already
// shown would send its page out and in again; disabling that tab's button prevents this for taps.
void UI_Menu::changeShowIndex(int tab) {
    const int old = m_showIndex;
    m_showIndex = tab;
    for (int i = 0; i < kButtonCnt; ++i) {
        // Covers all sixteen buttons, so the previous tab's button becomes tappable again in the
        // same pass.
        if (m_buttons[i]) m_buttons[i]->setEnabled(i != tab);
    }
    // Captures tab by value because setOut keeps the lambda until the old page has gone, after
    // this call has returned.
    auto showNew = [this, tab] {
        G_GameRun::getShared()->setBannerShow(m_showIndex == TAB_MODE ? 1 : 0);
        showTabPage(tab);
    };
    // The range test keeps the -1 set by doEnterStart from being treated as a page.
    G_UINode* oldPage = (old >= 0 && old < TAB_CNT) ? getTabPage(old) : nullptr;
    if (oldPage)
        oldPage->setOut(showNew, true);
    else
        showNew();
    SMS_Charge::sms_playAds_native(true);
}

void UI_Menu::showTabPage(int tab) {
    if (G_UINode* page = getTabPage(tab)) page->setIn(0, true);
}

void UI_Menu::doTouchAction_btn(int index) {
    G_GameRun* run = G_GameRun::getShared();
    run->setBannerShow(index == BTN_TAB_MODE ? 1 : 0);
    // Tabs are handled completely here and return, so the switch below sees only popup and link
    // buttons.
    if (index >= BTN_TAB_MODE && index <= BTN_TAB_SIGN) {
        menuEvent();
        G_Music::getShared()->play_EF(MUSIC_EF_UI_SWITCH, false);
        changeShowIndex(index);
        return;
    }
    switch (index) {
        case BTN_SETTING:
            showScreen(FrontScreens::POP_SETTING, 0);
            break;
        case BTN_GIFT_GOLD:
            // resetShowButton does not hide the gift buttons when ad offers are off, so the offer
            // is tested at the tap.
            if (run->m_adOffer) showScreen(FrontScreens::POP_GIFT, kGiftGoldCode);
            break;
        case BTN_GIFT_DIAMOND:
            if (run->m_adOffer) showScreen(FrontScreens::POP_GIFT, kGiftDiamondCode);
            break;
        case BTN_EVENT:
            menuEvent();
            showScreen(FrontScreens::POP_EVENT, 0);
            SMS_Charge::sms_playAds_native(true);
            break;
        case BTN_VIP:
            showScreen(FrontScreens::POP_VIP, 0);
            SMS_Charge::sms_playAds_native(true);
            break;
        case BTN_HONGBAO:
            // With a maximum of 50, a balance of 49.99 opens the tip and 50 or more opens the buy
            // popup.
            showScreen(base()->m_hbBalance < base()->getHongbaoMax() ? FrontScreens::POP_HONGBAO_TIP
                                                                      : FrontScreens::POP_HONGBAO_BUY,
                       0);
            break;
        case BTN_LUCKY:
            menuEvent();
            showScreen(FrontScreens::POP_LUCKY, 0);
            SMS_Charge::sms_playAds_native(true);
            break;
        case BTN_LINK0:
            SMS_Charge::sms_openUrl(URL_MENU_0);
            break;
        case BTN_LINK2:
            SMS_Charge::sms_openUrl(URL_MENU_2);
            break;
        default:
            break;   // 309, 310 and 312 are never shown
    }
}

}  // namespace Y_Arcade
