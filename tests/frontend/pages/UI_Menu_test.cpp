// The head menu: its displays against the save records, what every entry does (daily login, boot
// phase 4, banner, entry count, entry popups), the visibility rules, the sixteen buttons' actions,
// the tab switch, the popups it opens by itself, and leaving.
#include "frontend/pages/UI_Menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frontend/pages/PageTestEnv.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "frontend/pages/FrontDoors.h"
#include "framework/G_Tools.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/pages/UI_Mode.h"
#include "frontend/popups/Pop_Anti.h"
#include "eng/Layer.h"
#include "testing/FixedDate.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

using SID = FrontScreens::SCREEN_ID;

eng::Node* bar(UI_Menu* menu) { return menu->getPanel()->getChildByTag(100); }
template <class W>
W* barWidget(UI_Menu* menu, std::initializer_list<int> path) {
    eng::Node* n = bar(menu);
    for (int tag : path) n = n ? n->getChildByTag(tag) : nullptr;
    return dynamic_cast<W*>(n);
}
std::string barText(UI_Menu* menu, std::initializer_list<int> path) {
    auto* t = barWidget<eng::ui::Text>(menu, path);
    return t ? t->getString() : "<none>";
}

G_GDBase* base() { return G_GD::getShared()->getBase(); }

}  // namespace

class MenuTest : public fronttest::PageEnv {
protected:
    void SetUp() override {
        PageEnv::SetUp();
        run->m_eventPopTime = 0;   // the online-time popup stays out unless a test wants it
    }
    UI_Menu* enter() {
        UI_Menu* menu = UI_Menu::getShared();
        EXPECT_NE(menu, nullptr);
        menu->setIn(0, true);
        eng::host::step(kClipSteps);
        EXPECT_EQ(menu->getUIState(), G_UINode::UI_SHOWN);
        return menu;
    }
    void leave(UI_Menu* menu) {
        menu->setOut(false);
        eng::host::step();
    }
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(MenuTest, BuildsWithEveryWidgetAndTheGoldIconPoint) {
    UI_Menu* menu = UI_Menu::getShared();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, UI_Menu::getShared());
    EXPECT_FALSE(menu->isPop());
    EXPECT_FALSE(fronttest::logged("ui14headmenu01.csb: widget"));
    for (int i = 0; i < UI_Menu::kButtonCnt; ++i) {
        ASSERT_NE(menu->getButton(i), nullptr) << i;
        EXPECT_FLOAT_EQ(menu->getButton(i)->getZoomScale(), -0.1f);
    }
    EXPECT_EQ(menu->m_shownGold, -1);
    EXPECT_EQ(menu->m_shownDiamond, -1);
    EXPECT_EQ(menu->m_shownVipLv, -1);
    EXPECT_EQ(menu->getEnterCount(), 0);
    // World of the head bar (512, 546) - its anchor in points (512, 30) + the icon's position (850, 28).
    EXPECT_FLOAT_EQ(menu->m_goldIconPos.x, 850);
    EXPECT_FLOAT_EQ(menu->m_goldIconPos.y, 544);
}

TEST_F(MenuTest, DisplaysFollowTheSaveRecords) {
    struct Case {
        int gold, diamonds, vip, tbIndex;
        float tbTime, balance;
        const char* countdown;
        float percent;
        const char* balanceText;
    } cases[] = {
        {300, 0, 0, 0, 0.0f, 0.0f, "03:00", 0.0f, "0.00"},
        {1234, 56, 3, 1, 59.9f, 5.99f, "05:01", 59.0f * 100 / 360, "5.99"},   // whole seconds only
        {0, 7, 5, 2, 600.0f, 6.0f, "00:00", 100.0f, "6.00"},                  // the box is full
        {99999, 0, 1, 0, 900.0f, 12.345f, "00:00", 100.0f, "12.35"},          // never negative; bar full
    };
    UI_Menu* menu = enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        G_GDBase* b = base();
        b->m_money[G_GDBase::MONEY_GOLD] = c.gold;
        b->m_money[G_GDBase::MONEY_DIAMOND] = c.diamonds;
        b->m_vipLv = c.vip;
        b->m_tbIndex = c.tbIndex;
        b->m_tbTime = c.tbTime;
        b->m_hbBalance = c.balance;
        eng::host::step();
        EXPECT_EQ(barText(menu, {200}), std::to_string(c.gold));
        EXPECT_EQ(barText(menu, {201}), std::to_string(c.diamonds));
        EXPECT_EQ(menu->m_shownGold, c.gold);
        auto* badge = barWidget<eng::arm::Armature>(menu, {308, 100});
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->animation()->currentIndex(), c.vip + UI_Menu::kVipAnimBase);
        EXPECT_EQ(barText(menu, {400, 300}), c.countdown);
        EXPECT_NEAR(barWidget<eng::ui::LoadingBar>(menu, {400, 200, 100})->getPercent(), c.percent, 1e-3);
        EXPECT_EQ(barText(menu, {500, 100, 100}), c.balanceText);
    }

    // Purse and badge are rewritten only when their value changes; the countdown, its bar and the
    // balance every frame.
    barWidget<eng::ui::Text>(menu, {200})->setString("stale");
    barWidget<eng::ui::Text>(menu, {201})->setString("stale");
    barWidget<eng::ui::Text>(menu, {400, 300})->setString("stale");
    barWidget<eng::ui::Text>(menu, {500, 100, 100})->setString("stale");
    barWidget<eng::ui::LoadingBar>(menu, {400, 200, 100})->setPercent(3);
    auto* badge = barWidget<eng::arm::Armature>(menu, {308, 100});
    badge->animation()->playByIndex(0);
    eng::host::step();
    EXPECT_EQ(barText(menu, {200}), "stale");
    EXPECT_EQ(barText(menu, {201}), "stale");
    EXPECT_EQ(badge->animation()->currentIndex(), 0);   // the badge's animation is not restarted
    EXPECT_EQ(barText(menu, {400, 300}), "00:00");
    EXPECT_FLOAT_EQ(barWidget<eng::ui::LoadingBar>(menu, {400, 200, 100})->getPercent(), 100.0f);
    EXPECT_EQ(barText(menu, {500, 100, 100}), "12.35");
    base()->m_money[G_GDBase::MONEY_GOLD] = 5;
    base()->m_vipLv = 2;
    eng::host::step();
    EXPECT_EQ(barText(menu, {200}), "5");
    EXPECT_EQ(barText(menu, {201}), "stale");
    EXPECT_EQ(badge->animation()->currentIndex(), 17);
}

TEST_F(MenuTest, DisplaysWaitForTheEntryToEnd) {
    UI_Menu* menu = UI_Menu::getShared();
    base()->m_money[G_GDBase::MONEY_GOLD] = 777;
    menu->setIn(0, true);
    eng::host::step(kClipSteps - 1);
    EXPECT_EQ(menu->m_shownGold, -1);   // entering: no refresh
    EXPECT_EQ(barText(menu, {200}), "0");
    eng::host::step();
    EXPECT_EQ(barText(menu, {200}), "777");
}

TEST_F(MenuTest, EveryEntryCountsTheDailyLoginBootPhaseAndBanner) {
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    UI_Menu* menu = UI_Menu::getShared();
    struct Step {
        int year, month, day;
        int login0, login1;   // achievement counters 45 and 46 after the entry
    } steps[] = {{2024, 3, 4, 1, 1}, {2024, 3, 4, 1, 1}, {2024, 3, 5, 2, 2}, {2024, 3, 5, 2, 2}, {2024, 4, 1, 3, 3}};
    int entry = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(entry);
        eng::testing::fixDate(s.year, s.month, s.day);
        run->m_bootPhase = G_GameRun::BOOT_LOADED;
        run->setBannerShow(0);
        menu->setIn(0, true);
        eng::host::step(kClipSteps - 1);
        EXPECT_EQ(run->m_bootPhase, G_GameRun::BOOT_LOADED);   // not before the entry has ended
        eng::host::step();
        EXPECT_EQ(run->m_bootPhase, G_GameRun::BOOT_MENU);
        EXPECT_EQ(run->m_bannerShow, 1);
        EXPECT_EQ(menu->getEnterCount(), ++entry);
        EXPECT_EQ(menu->getShowIndex(), UI_Menu::TAB_MODE);
        EXPECT_EQ(achi->getValue(ACHI_LOGIN_0), s.login0);
        EXPECT_EQ(achi->getValue(ACHI_LOGIN_1), s.login1);
        EXPECT_FALSE(base()->checkLogin(G_Tools::getCurrentDate(0)));
        leave(menu);
        EXPECT_EQ(run->m_bannerShow, 0);   // leaving drops the banner request
    }
    // The counters were saved with the second one; the login marker with setLogin.
    G_GD::getShared()->load(G_GD::GD_CNT);
    EXPECT_EQ(G_GD::getShared()->getAchi()->getValue(ACHI_LOGIN_1), 3);
    EXPECT_EQ(G_GD::getShared()->getBase()->m_login, 20240401);
}

TEST_F(MenuTest, ButtonsFollowTheModeMaskAndSwitches) {
    struct Case {
        const char* name;
        int mask;          // switch 9
        int adOffer;       // switch 10
        int antiHongbao;   // switch 11
        int link0, link2, social;
        const char* shown;   // '1' per button 300-315 shown
    } cases[] = {
        {"defaults: all open", 0x7FFFFFFF, 1, 0, 0, 1, 0, "1111011110000101"},
        {"all open, ad offers off", 0x7FFFFFFF, 0, 0, 0, 1, 0, "1111011100000101"},
        {"only mode-list modes open", 1 << 14, 1, 0, 0, 0, 0, "0000011000000000"},
        {"snake and fruit only", 0x1E1, 1, 0, 0, 0, 0, "1001011110000000"},
        {"snake fruit pair and 13 open but 4 closed", 0x7FFFFFFF & ~(1 << 4), 1, 2, 1, 0, 1, "1011111110010110"},
    };
    UI_Menu* menu = UI_Menu::getShared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = c.mask;
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_ANTI_HONGBAO] = c.antiHongbao;
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MENU_LINK0] = c.link0;
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MENU_LINK2] = c.link2;
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_SOCIAL] = c.social;
        run->m_adOffer = c.adOffer != 0;
        menu->setIn(0, false);
        std::string shown;
        for (int i = 0; i < UI_Menu::kButtonCnt; ++i) shown += menu->getButton(i)->isVisible() ? '1' : '0';
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(bar(menu)->getChildByTag(500)->isVisible(), shown[11] == '1');   // the balance panel
        // A switch that changes while the menu shows takes effect at the next entry.
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_SOCIAL] = !c.social;
        eng::host::step();
        EXPECT_EQ(menu->getButton(4)->isVisible(), c.social != 0);
        leave(menu);
    }
}

TEST_F(MenuTest, RedDotsFollowTheSaveDataEveryFrame) {
    UI_Menu* menu = enter();
    auto dot = [&](int tag) { return bar(menu)->getChildByTag(tag)->getChildByTag(100)->isVisible(); };
    G_GDBase* b = base();
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    b->m_signDate = G_Tools::getCurrentDate(0);
    b->m_luckyCd = 10;
    for (bool& got : b->m_onlineRwdGot) got = true;
    eng::host::step();
    EXPECT_FALSE(dot(301));
    EXPECT_FALSE(dot(303));
    EXPECT_FALSE(dot(307));
    EXPECT_FALSE(dot(313));
    achi->addValue(ACHI_LOGIN_0, 100, false);   // complete and unclaimed
    b->m_signDate = 20240303;
    b->m_onlineRwdGot[2] = false;
    b->m_luckyCd = 0;
    eng::host::step();
    EXPECT_TRUE(dot(301));
    EXPECT_TRUE(dot(303));
    EXPECT_TRUE(dot(307));
    EXPECT_TRUE(dot(313));
}

TEST_F(MenuTest, EachButtonsAction) {
    using FS = FrontScreens;
    struct Case {
        int index;
        bool adOffer;
        float balance;
        int opened;      // SCREEN_ID that enters, -1 none
        int code;        // its show code
        int banner;      // banner request after the release
        int natives;     // native-ad requests
        int menuEvents;  // analytics (10001, 0)
        int url;         // link index, -1 none
        int tab;         // show index after the release
    } cases[] = {
        {0, true, 0, -1, 0, 1, 1, 1, -1, 0},   // from the achievements tab back to the mode list
        {1, true, 0, FS::PAGE_ACHI, 0, 0, 1, 1, -1, 1},
        {2, true, 0, FS::PAGE_SHOP, 0, 0, 1, 1, -1, 2},
        {3, true, 0, FS::PAGE_SIGN_IN, 0, 0, 1, 1, -1, 3},
        {4, true, 0, FS::POP_SETTING, 0, 0, 0, 0, -1, 0},
        {5, true, 0, FS::POP_GIFT, 200, 0, 0, 0, -1, 0},
        {5, false, 0, -1, 0, 0, 0, 0, -1, 0},
        {6, true, 0, FS::POP_GIFT, 300, 0, 0, 0, -1, 0},
        {6, false, 0, -1, 0, 0, 0, 0, -1, 0},
        {7, true, 0, FS::POP_EVENT, 0, 0, 1, 1, -1, 0},
        {8, true, 0, FS::POP_VIP, 0, 0, 1, 0, -1, 0},
        {9, true, 0, -1, 0, 0, 0, 0, -1, 0},
        {10, true, 0, -1, 0, 0, 0, 0, -1, 0},
        {11, true, 5.99f, FS::POP_HONGBAO_TIP, 0, 0, 0, 0, -1, 0},
        {11, true, 6.0f, FS::POP_HONGBAO_BUY, 0, 0, 0, 0, -1, 0},
        {12, true, 0, -1, 0, 0, 0, 0, -1, 0},
        {13, true, 0, FS::POP_LUCKY, 0, 0, 1, 1, -1, 0},
        {14, true, 0, -1, 0, 0, 0, 0, 0, 0},
        {15, true, 0, -1, 0, 0, 0, 0, 2, 0},
    };
    UI_Menu* menu = enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << 300 + c.index << " ad offers " << c.adOffer);
        const int from = c.index == 0 ? UI_Menu::TAB_ACHI : UI_Menu::TAB_MODE;   // the own tab's button is disabled
        if (menu->getShowIndex() != from) {
            menu->changeShowIndex(from);
            eng::host::step(2 * kClipSteps);
        }
        resetProbes();
        run->setBannerShow(c.index == 0 ? 0 : 1);   // so that the release's own request shows
        run->m_adOffer = c.adOffer;
        base()->m_hbBalance = c.balance;
        eng::jni::clearCalls();
        eng::Audio::shared()->clearRecord();
        menu->doTouchAction_btn(c.index);
        EXPECT_EQ(run->m_bannerShow, c.banner);
        eng::host::step(2 * kClipSteps);   // a tab switch: the old page leaves, the new one enters
        EXPECT_EQ(enteredProbes(), c.opened < 0 ? 0 : 1 << c.opened);
        if (c.opened >= 0) {
            EXPECT_EQ(probe(static_cast<SID>(c.opened))->getShowIndex(), c.code);
        }
        EXPECT_EQ(fronttest::countCalls("playAds_native"), c.natives);
        int menuEvents = 0;
        for (const auto& call : eng::jni::calls())
            menuEvents += call.name == "firebaseEvents" && call.args[0] == FIREBASE_MENU_TAB && call.args[1] == 0;
        EXPECT_EQ(menuEvents, c.menuEvents);
        EXPECT_EQ(fronttest::effectCount("ef_ui_switch"), c.index <= 3 ? 1 : 0);
        const eng::jni::Call* url = fronttest::lastCall("openUrl");
        EXPECT_EQ(url ? url->args[0] : -1, c.url);
        EXPECT_EQ(menu->getShowIndex(), c.tab);
    }
}

TEST_F(MenuTest, TabSwitchSlidesTheOldPageOutThenTheNewOneIn) {
    UI_Menu* menu = enter();
    UI_Mode* modes = UI_Mode::peekShared();
    ASSERT_NE(modes, nullptr);
    EXPECT_TRUE(modes->isReady());
    EXPECT_FALSE(menu->getButton(0)->isEnabled());   // the current tab's button

    const eng::Vec2 at = menu->getButton(1)->getWorldPosition();
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(modes->getUIState(), G_UINode::UI_EXITING);
    EXPECT_EQ(menu->getShowIndex(), 1);
    for (int i = 0; i < UI_Menu::kButtonCnt; ++i) EXPECT_EQ(menu->getButton(i)->isEnabled(), i != 1) << i;
    EXPECT_EQ(probe(FrontScreens::PAGE_ACHI)->enterStarts, 0);
    eng::host::step(kClipSteps);
    EXPECT_EQ(modes->getUIState(), G_UINode::UI_OUT);
    EXPECT_EQ(probe(FrontScreens::PAGE_ACHI)->enterStarts, 1);
    EXPECT_EQ(run->m_bannerShow, 0);

    // Back to the mode list: the banner request is set on the release and again by the switch.
    eng::host::step(kClipSteps);
    const eng::Vec2 home = menu->getButton(0)->getWorldPosition();
    eng::host::tap(1, home.x, home.y);
    eng::host::step();
    EXPECT_EQ(run->m_bannerShow, 1);
    run->setBannerShow(0);
    eng::host::step(kClipSteps);
    EXPECT_EQ(run->m_bannerShow, 1);
    EXPECT_EQ(modes->getUIState(), G_UINode::UI_ENTERING);

    // A tab whose page this build lacks: the index and the buttons change, nothing shows.
    FrontScreens::clear();
    menu->changeShowIndex(UI_Menu::TAB_SHOP);
    eng::host::step(2 * kClipSteps);
    EXPECT_EQ(menu->getShowIndex(), UI_Menu::TAB_SHOP);
    EXPECT_FALSE(modes->isShowing());
    EXPECT_TRUE(fronttest::logged("UI_Shop is not in this build"));
}

TEST_F(MenuTest, ButtonsActOnlyWhileTouchable) {
    UI_Menu* menu = UI_Menu::getShared();
    const eng::Vec2 at = menu->getButton(4)->getWorldPosition();
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_SOCIAL] = 1;
    menu->setIn(0, true);
    eng::host::tap(1, at.x, at.y);   // entering
    eng::host::step(kClipSteps);
    ASSERT_TRUE(menu->isReady());
    SMS_Charge::sms_isDoing = 1;     // a request outstanding
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(probe(FrontScreens::POP_SETTING)->enterStarts, 0);
    EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 0);
    SMS_Charge::sms_isDoing = 0;
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 1);
    EXPECT_EQ(probe(FrontScreens::POP_SETTING)->enterStarts, 1);
}

TEST_F(MenuTest, EntryPopupsNoticeFirstLuckyWheelLater) {
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_NOTICE] = 1;
    base()->m_onlineTime = 0;
    for (bool& got : base()->m_onlineRwdGot) got = true;   // keep the online-time popup out of the way
    UI_Menu* menu = UI_Menu::getShared();
    int lucky = 0;
    for (int entry = 0; entry < 20; ++entry) {
        resetProbes();
        menu->setIn(0, true);
        eng::host::step(kClipSteps);
        EXPECT_EQ(probe(FrontScreens::POP_NOTICE)->enterStarts, entry == 0 ? 1 : 0) << entry;
        if (entry == 0) {
            EXPECT_EQ(probe(FrontScreens::POP_NOTICE)->getShowIndex(), 1);
            EXPECT_EQ(probe(FrontScreens::POP_LUCKY)->enterStarts, 0);
        }
        lucky += probe(FrontScreens::POP_LUCKY)->enterStarts;
        leave(menu);
    }
    EXPECT_GT(lucky, 0);     // one chance in two on each later entry
    EXPECT_LT(lucky, 19);
    // With the pair modes closed the wheel never opens by itself.
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = 0x7FFFFFFF & ~((1 << 10) | (1 << 11));
    for (int entry = 0; entry < 10; ++entry) {
        resetProbes();
        menu->setIn(0, true);
        eng::host::step(kClipSteps);
        EXPECT_EQ(probe(FrontScreens::POP_LUCKY)->enterStarts, 0);
        leave(menu);
    }
}

TEST_F(MenuTest, OnlineRewardPopupOpensByItselfOnlyWhenNothingIsUp) {
    struct Case {
        const char* name;
        float timer;
        int mask;
        bool allTaken, popupUp, opens;
    } cases[] = {
        {"first entry: the timer starts at 9999", 9999, 0x7FFFFFFF, false, false, true},
        {"119 s since it closed", 119, 0x7FFFFFFF, false, false, false},
        {"120 s", 120, 0x7FFFFFFF, false, false, true},
        {"a popup is up", 9999, 0x7FFFFFFF, false, true, false},
        {"no snake mode open", 9999, 0x7FFFFFFF & ~0x2000D, false, false, false},
        {"every reward taken", 9999, 0x7FFFFFFF, true, false, false},
    };
    UI_Menu* menu = UI_Menu::getShared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProbes();
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = c.mask;
        for (bool& got : base()->m_onlineRwdGot) got = c.allTaken;
        if (c.popupUp) probe(FrontScreens::POP_SETTING)->setIn(0, false);
        run->m_eventPopTime = c.timer;   // as the root tick left it
        menu->setIn(0, false);           // the entry end refreshes the displays once
        eng::host::step();
        EXPECT_EQ(probe(FrontScreens::POP_EVENT)->enterStarts, c.opens ? 1 : 0);
        EXPECT_FLOAT_EQ(run->m_eventPopTime, c.opens ? 0.0f : c.timer);
        if (c.popupUp) {   // once the popup has gone, the next frame opens it
            probe(FrontScreens::POP_SETTING)->setOut(false);
            eng::host::step();
            EXPECT_EQ(probe(FrontScreens::POP_EVENT)->enterStarts, 1);
        }
        leave(menu);
    }
}

TEST_F(MenuTest, AntiAddictionNoticeShowsWhateverElseIsUp) {
    UI_Menu* menu = enter();
    probe(FrontScreens::POP_SETTING)->setIn(0, false);
    eng::host::step();
    EXPECT_EQ(probe(FrontScreens::POP_ANTI)->enterStarts, 0);
    run->m_antiState = 2;   // the day's play time is used up, but the feature is off
    eng::host::step();
    EXPECT_EQ(probe(FrontScreens::POP_ANTI)->enterStarts, 0);
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_ANTI_HONGBAO] = 1;
    eng::host::step();
    EXPECT_EQ(probe(FrontScreens::POP_ANTI)->enterStarts, 1);
    EXPECT_TRUE(probe(FrontScreens::POP_ANTI)->isReady());   // shown without its clip
    eng::host::step(3);
    EXPECT_EQ(probe(FrontScreens::POP_ANTI)->enterStarts, 1);   // not again while it shows
    (void)menu;
}

// The real notice, from the SDK's play-time reports: below the daily limit nothing shows; the
// first report at the limit raises it on the next frame, over the menu and touchable (its button
// asks for the exit dialog). A notice left shown in a screen of its own that has gone since (the
// plant home) is shown again on the popup layer.
TEST_F(MenuTest, TheRealAntiAddictionNoticeOpensAtTheLimitTheSdkReports) {
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_ANTI_HONGBAO] = 1;
    int report = 1700;
    eng::jni::addStandIn(fronttest::kSdk, "getAntiTimeDur", "()I", [&report](const std::vector<jint>&) { return report; });
    answer("exitGame", "()V");
    FrontScreens::set(FrontScreens::POP_ANTI, [] { return Pop_Anti::getShared(); });
    run->initAnti();
    ASSERT_EQ(run->m_antiState, 1);
    UI_Menu* menu = enter();
    Pop_Anti* anti = Pop_Anti::getShared();
    ASSERT_NE(anti, nullptr);
    report = 1799;
    run->updateAnti(61.0f);
    eng::host::step(3);
    EXPECT_EQ(base()->m_antiTime, 1799);
    EXPECT_FALSE(anti->isShowing());
    report = 1800;
    run->updateAnti(61.0f);
    EXPECT_TRUE(run->isAnti());
    eng::host::step();
    EXPECT_TRUE(anti->isReady());   // no enter clip
    EXPECT_EQ(anti->getParent(), G_UIMgr::getShared()->getPopLayer());
    const eng::Vec2 at = anti->getPanel()->getChildByTag(300)->getParent()->convertToWorldSpace(
        anti->getPanel()->getChildByTag(300)->getPosition());
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(fronttest::countCalls("exitGame"), 1);
    EXPECT_TRUE(anti->isReady());   // it stays

    // Shown by a screen of its own that then goes away: off screen, so the menu shows it again.
    anti->setOut(false);
    menu->setOut(false);
    eng::Layer* home = eng::Layer::create();
    scene->addChild(home, 5);
    home->addChild(anti->showInPlace());
    anti->setPosition(640, 360);   // where the plant home puts it
    EXPECT_TRUE(anti->isTouchEnable());
    home->removeFromParent();
    menu = enter();
    eng::host::step();
    EXPECT_TRUE(anti->isReady());
    EXPECT_EQ(anti->getParent(), G_UIMgr::getShared()->getPopLayer());
    EXPECT_FLOAT_EQ(anti->getPosition().x, 512);
    EXPECT_FLOAT_EQ(anti->getPosition().y, 288);
}

TEST_F(MenuTest, LeavingTakesTheTabPageAlongAndStopsTheUpdate) {
    UI_Menu* menu = enter();
    UI_Mode* modes = UI_Mode::peekShared();
    ASSERT_NE(modes, nullptr);
    menu->setOut(true);
    EXPECT_EQ(modes->getUIState(), G_UINode::UI_EXITING);
    EXPECT_FALSE(menu->isUpdateScheduled());
    EXPECT_EQ(run->m_bannerShow, 0);
    eng::host::step(kClipSteps);
    EXPECT_FALSE(menu->isShowing());
    EXPECT_FALSE(modes->isShowing());
    EXPECT_EQ(mgr->getPageLayer()->getChildrenCount(), 0);
}

TEST_F(MenuTest, HeadMenuDoorsAnswerTheBackKeyAndTheCover) {
    EXPECT_FALSE(FrontDoors::isHeadMenuTouchable());   // built, not shown
    FrontDoors::showHeadMenu();
    UI_Menu* menu = UI_Menu::peekShared();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getUIState(), G_UINode::UI_ENTERING);
    EXPECT_FALSE(FrontDoors::isHeadMenuTouchable());
    eng::host::step(kClipSteps);
    EXPECT_TRUE(FrontDoors::isHeadMenuTouchable());
    SMS_Charge::sms_isDoing = 1;
    EXPECT_FALSE(FrontDoors::isHeadMenuTouchable());
    SMS_Charge::sms_isDoing = 0;
    probe(FrontScreens::POP_SETTING)->setIn(0, false);   // a popup over the menu does not stop it
    EXPECT_TRUE(FrontDoors::isHeadMenuTouchable());
    menu->setOut(true);
    EXPECT_FALSE(FrontDoors::isHeadMenuTouchable());
}
