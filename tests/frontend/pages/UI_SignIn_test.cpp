// The daily sign-in page: its look over the seven-day cycle (stamps, today's button, markers, the
// countdown's place), missed dates and the date change, one payment a date, the rewards of the
// seven days and the gold that flies to the head bar's gold icon.
#include "frontend/pages/UI_SignIn.h"

#include <gtest/gtest.h>

#include <vector>

#include "eng/Clock.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "frontend/pages/PageTestEnv.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/popups/Pop_GotShow.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

G_GDBase* base() { return G_GD::getShared()->getBase(); }

// yyyymmdd of the fixed date moved by whole days.
int dayOf(int year, int month, int day) { return year * 10000 + month * 100 + day; }

}  // namespace

class SignInTest : public fronttest::PageEnv {
protected:
    void SetUp() override {
        PageEnv::SetUp();
        FrontScreens::set(FrontScreens::PAGE_SIGN_IN, [] { return UI_SignIn::getShared(); });
        base()->reset();   // a new save of the fixed date
        G_GD::getShared()->getSnake()->reset();
    }
    // The page entered afresh on the fixed date day/3/2024 (noon).
    UI_SignIn* enterOn(int day) {
        eng::testing::fixDate(2024, 3, day);
        if (Pop_GotShow* show = Pop_GotShow::peekShared(); show && show->isShowing()) show->setOut(false);
        return enterFully<UI_SignIn>(0);
    }
    // Taps a day button through the engine's touch entry, then lets every coin land.
    void tapDay(UI_SignIn* page, int day) {
        tapWidget(page->getDay(day));
        eng::host::step(60);
    }
    static int enabledDay(UI_SignIn* page) {
        int found = -1;
        for (int i = 0; i < UI_SignIn::kDayCnt; ++i)
            if (page->getDay(i)->isEnabled()) found = found < 0 ? i : 99;
        return found;
    }
    static int greyDays(UI_SignIn* page) {
        int n = 0;
        for (int i = 0; i < UI_SignIn::kDayCnt; ++i) n += page->getDay(i)->getColor() == eng::Color3B{48, 48, 48};
        return n;
    }
};

TEST_F(SignInTest, ShowsTheCycleAtEntry) {
    // Today is 2024-03-04.
    struct Case {
        const char* name;
        int count;
        int signDate;
        int stamps;       // stamped and grey days
        int enabled;      // today's button, -1 none
        int countdownAt;  // the button the countdown sits under
    };
    const Case cases[] = {
        {"new save", 0, 0, 0, 0, 1},
        {"day 3 signed yesterday", 3, dayOf(2024, 3, 3), 3, 3, 4},
        {"day 3 signed today", 3, dayOf(2024, 3, 4), 3, -1, 3},
        {"day 3 signed five dates ago", 3, dayOf(2024, 2, 28), 3, 3, 4},
        {"day 6 signed yesterday", 6, dayOf(2024, 3, 3), 6, 6, 0},
        {"day 7 signed today", 7, dayOf(2024, 3, 4), 7, -1, 0},
        {"day 7 signed yesterday: a new cycle", 7, dayOf(2024, 3, 3), 0, 0, 1},
        {"second cycle, day 2 signed today", 9, dayOf(2024, 3, 4), 2, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base()->m_signCount = c.count;
        base()->m_signDate = c.signDate;
        UI_SignIn* page = enterOn(4);
        EXPECT_EQ(page->getStampLayer()->getChildrenCount(), c.stamps);
        EXPECT_EQ(greyDays(page), c.stamps);
        EXPECT_EQ(enabledDay(page), c.enabled);
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(page->getMarker(m)->isVisible(), c.enabled >= 0);
            if (c.enabled >= 0) { EXPECT_EQ(page->getMarker(m)->getPosition(), page->getDay(c.enabled)->getPosition()); }
        }
        EXPECT_EQ(page->getCountdown()->getPosition(),
                  (page->getDay(c.countdownAt)->getPosition() + eng::Vec2{-1, -100}));
    }
}

TEST_F(SignInTest, CountdownToMidnight) {
    const std::pair<int, const char*> cases[] = {
        {120000, "12:00:00"}, {235959, "00:00:01"}, {0, "24:00:00"}, {101500, "13:45:00"}, {10203, "22:57:57"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(UI_SignIn::countdownText(t), text) << t;
    // Written at entry, also at exactly midnight, and again when the second changes.
    eng::clock::setFixed(1709510400);   // 2024-03-04 00:00:00 UTC
    UI_SignIn* page = UI_SignIn::getShared();
    page->setIn(0, false);
    EXPECT_EQ(page->getCountdown()->getString(), "24:00:00");
    eng::clock::setFixed(1709510400 + 3661);
    eng::host::step();
    EXPECT_EQ(page->getCountdown()->getString(), "22:58:59");
}

TEST_F(SignInTest, SevenDatesPayTheCycleOnceEach) {
    // Every day's reward, signed on consecutive dates with one date missed after day 3.
    struct Day {
        int date;
        int gold;     // gold won so far
        int item0, item3, item4, item5;
        int shown;    // reward display code, -1 none (gold flies)
    };
    const Day days[] = {
        {1, 500, 0, 0, 0, 0, -1},
        {2, 500, 0, 0, 0, 0, (1 << 24) + 7},
        {3, 500, 2, 0, 0, 0, 2},
        {5, 2500, 2, 0, 0, 0, -1},   // the 4th was missed: day 4 follows day 3
        {6, 2500, 2, 1, 1, 1, (0x51 << 16) + (0x41 << 8) + 0x31},
        {7, 5500, 2, 1, 1, 1, -1},
        {8, 10500, 2, 1, 1, 1, -1},
        {9, 11000, 2, 1, 1, 1, -1},   // a new cycle: day 1 again
    };
    const int gold0 = base()->getMoney(G_GDBase::MONEY_GOLD);
    for (int k = 0; k < 8; ++k) {
        const Day& d = days[k];
        SCOPED_TRACE(d.date);
        UI_SignIn* page = enterOn(d.date);
        const int day = k % 7;
        ASSERT_EQ(enabledDay(page), day);
        Pop_GotShow* show = Pop_GotShow::getShared();
        const int entered = show->getShowIndex();
        tapDay(page, day);
        // Tapping again, another day, or asking the page itself pays nothing more.
        tapDay(page, day);
        page->doGot(day);
        page->doGot((day + 1) % 7);
        EXPECT_EQ(base()->m_signCount, k + 1);
        EXPECT_EQ(base()->m_signDate, dayOf(2024, 3, d.date));
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold0 + d.gold);
        EXPECT_EQ(base()->getItem(0), d.item0);
        EXPECT_EQ(base()->getItem(3), d.item3);
        EXPECT_EQ(base()->getItem(4), d.item4);
        EXPECT_EQ(base()->getItem(5), d.item5);
        if (d.shown >= 0) {
            EXPECT_TRUE(show->isShowing());
            EXPECT_EQ(show->getShowIndex(), d.shown);
        } else {
            EXPECT_EQ(show->getShowIndex(), entered);
        }
        EXPECT_EQ(enabledDay(page), -1);
        // The sign-in is in the saved file at once.
        G_GDBase saved;
        saved.load();
        EXPECT_EQ(saved.m_signCount, k + 1);
        EXPECT_EQ(saved.getMoney(G_GDBase::MONEY_GOLD), gold0 + d.gold);
        // The same date entered again offers nothing.
        EXPECT_EQ(enabledDay(enterOn(d.date)), -1);
    }
    EXPECT_TRUE(G_GD::getShared()->getSnake()->isOwned(7));
}

TEST_F(SignInTest, OwnedSkinStillCountsTheDay) {
    base()->m_signCount = 1;
    base()->m_signDate = dayOf(2024, 3, 3);
    G_GD::getShared()->getSnake()->doSkinGot(7);
    UI_SignIn* page = enterOn(4);
    tapDay(page, 1);
    EXPECT_EQ(base()->m_signCount, 2);
    EXPECT_EQ(Pop_GotShow::getShared()->getShowIndex(), (1 << 24) + 7);
}

TEST_F(SignInTest, GoldFliesToTheHeadBarGoldIconUnderTheTouchStop) {
    UI_SignIn* page = enterOn(4);
    const eng::Vec2 icon = UI_Menu::getShared()->m_goldIconPos;
    EXPECT_EQ(icon, (eng::Vec2{850, 544}));
    tapWidget(page->getDay(0));
    ASSERT_EQ(page->getCoinLayer()->getChildrenCount(), UI_SignIn::kCoinCnt);
    EXPECT_EQ(page->m_coinsFlying, 1);
    EXPECT_TRUE(page->getTouchStop()->isVisible());
    std::vector<eng::Node*> coins(page->getCoinLayer()->getChildren().begin(), page->getCoinLayer()->getChildren().end());
    for (eng::Node* c : coins) c->retain();
    int frames = 0;
    while (page->getCoinLayer()->getChildrenCount() > 0 && frames < 200) {
        eng::host::step();
        ++frames;
    }
    EXPECT_LT(frames, 200);
    for (eng::Node* c : coins) {
        EXPECT_NEAR(c->getPositionX(), icon.x, 0.5f);
        EXPECT_NEAR(c->getPositionY(), icon.y, 0.5f);
        c->release();
    }
    eng::host::step();
    EXPECT_EQ(page->m_coinsFlying, 0);
    EXPECT_FALSE(page->getTouchStop()->isVisible());
}
