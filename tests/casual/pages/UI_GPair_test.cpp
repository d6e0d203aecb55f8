// The pair page over the shipped scene: its layout by mode, the item buttons (conditions, stock,
// the shop when out of stock), a mode-10 round played by taps on the hint pairs to its win with
// the records, the elapsed display's sounds, and a mode-11 time out that ends booked once.
#include "casual/pages/UI_GPair.h"

#include <gtest/gtest.h>

#include "casual/pair/G_ObjPair.h"
#include "casual/pair/G_PairGame.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Revive.h"
#include "casual/pages/RoundPageEnv.h"

using namespace Y_Arcade;

namespace {

class PairPageTest : public pagetest::RoundPageEnv {
protected:
    void TearDown() override {
        PopRoles::clear();
        RoundPageEnv::TearDown();
    }
    void enter(int mode) {
        run->reset();
        run->m_modeIdx = mode;
        page = UI_GPair::getShared();
        ASSERT_NE(page, nullptr);
        page->setIn(0, true);
        frames(fronttest::kClipSteps + 1);
        ASSERT_TRUE(page->isTouchEnable());
    }
    G_GDBase* base() const { return G_GD::getShared()->getBase(); }
    // A tap on a tile where it lies on screen (the board is not scaled).
    void tapTile(const G_ObjPair* t) {
        const eng::Vec2 at = page->getWorld()->getPosition() + t->getPosition();
        tap(at.x, at.y);
    }
    // A tap on item button k.
    void tapItem(int k) {
        const eng::Vec2 at = page->getItemButton(k)->getWorldPosition();
        tap(at.x, at.y);
    }

    UI_GPair* page = nullptr;
};

}  // namespace

TEST_F(PairPageTest, TheLayoutFollowsTheMode) {
    G_GD::getShared()->getMode()->addValue(11, G_GDMode::VALUE_PLAYS, 4);
    for (int mode : {10, 11}) {
        SCOPED_TRACE(mode);
        enter(mode);
        const bool levels = mode == 11;
        EXPECT_EQ(page->getItemButton(2)->isVisible(), levels);
        EXPECT_EQ(page->getItemButton(0)->getPosition(), levels ? eng::Vec2(50, 280) : eng::Vec2(50, 240));
        EXPECT_EQ(page->getItemButton(1)->getPosition(), levels ? eng::Vec2(50, 170) : eng::Vec2(50, 100));
        if (levels) { EXPECT_EQ(page->getItemButton(2)->getPosition(), eng::Vec2(50, 60)); }
        EXPECT_EQ(page->getStagePanel()->isVisible(), levels);
        EXPECT_EQ(page->getClockPanel()->isVisible(), levels);
        EXPECT_EQ(page->getTimePanel()->isVisible(), !levels);
        EXPECT_EQ(page->getPlaysText()->getString(), levels ? "4" : "0");
        EXPECT_EQ(page->getWorld()->getPosition(), eng::Vec2(562, 278));   // once it has played
        if (levels) {
            EXPECT_EQ(page->getStageText()->getString(), "1");
            EXPECT_EQ(page->getClockText()->getString(), "59");   // 60 s, a few frames gone
        }
    }
}

TEST_F(PairPageTest, ItemsActOnTheirConditionsAndAnEmptyStockOpensTheShop) {
    int shopAsked = 0;
    PopRoles::set(PopRoles::POP_SHOP, [&shopAsked]() -> G_UINode* {
        ++shopAsked;
        return nullptr;
    });
    enter(11);
    G_PairGame* w = page->getWorld();
    // None in stock: the shop, nothing taken, nothing done.
    for (int k = 0; k < 3; ++k) tapItem(k);
    EXPECT_EQ(shopAsked, 3);
    EXPECT_FALSE(w->m_tipsShown);
    // In stock: the counts show, each use takes one and plays the item sound.
    for (int item = 6; item <= 8; ++item) base()->m_items[item] = 2;
    frames();
    EXPECT_EQ(page->getItemCount(0)->getString(), "2");
    w->m_stageTimer.m_elapsed = 30;
    tapItem(2);   // the clock starts over
    EXPECT_LT(w->m_stageTimer.m_elapsed, 0.1);
    EXPECT_EQ(base()->getItem(8), 1);
    frames(30);   // the deal settles and the hint pair is known
    tapItem(1);
    EXPECT_TRUE(w->m_tipsShown);
    EXPECT_EQ(base()->getItem(7), 1);
    tapItem(1);   // shown already: nothing
    EXPECT_EQ(base()->getItem(7), 1);
    frames(6);   // past the item sound's replay guard
    page->doTouchAction_btn(0);
    EXPECT_TRUE(w->m_changeMark);
    EXPECT_FALSE(w->m_tipsShown);   // the reshuffle put the hint out
    EXPECT_EQ(base()->getItem(6), 1);
    page->doTouchAction_btn(0);   // a reshuffle already started since the last update
    EXPECT_EQ(base()->getItem(6), 1);
    EXPECT_EQ(fronttest::effectCount("ef_pair_pro"), 3);
    EXPECT_EQ(shopAsked, 3);
    frames();
    EXPECT_EQ(page->getItemCount(0)->getString(), "1");
}

TEST_F(PairPageTest, AModeTenRoundPlayedByTapsIsWonAndBooked) {
    eng::testing::fixDate(2024, 3, 3);   // a Sunday: the fast-win task is the day's
    G_GD::getShared()->getEvent()->reset();
    enter(10);
    G_PairGame* w = page->getWorld();
    int taps = 0;
    for (int i = 0; i < 20000 && !Pop_OverStatistics::getShared()->isShowing(); ++i) {
        G_ObjPair* a = w->m_tips[0];
        G_ObjPair* b = w->m_tips[1];
        if (run->m_runState == 0 && a && b && a->isReady() && b->isReady() && !w->m_select[0]) {
            tapTile(a);
            tapTile(b);
            taps += 2;
        }
        frames();
    }
    ASSERT_TRUE(Pop_OverStatistics::getShared()->isShowing());
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(w->m_pairs, 33);
    EXPECT_EQ(taps, 66);
    EXPECT_EQ(run->m_resultScore, w->m_score);
    EXPECT_EQ(run->m_resultStats[4], w->m_comboPairs);
    EXPECT_EQ(run->m_resultStats[7], w->m_awardGold);
    EXPECT_EQ(fronttest::effectCount("ef_pair_statistic"), 1);
    G_GDMode* rec = G_GD::getShared()->getMode();
    EXPECT_EQ(rec->getValue(10, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(rec->getValue(10, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(rec->getValue(10, G_GDMode::VALUE_STAGE_LAST), 1);
    EXPECT_EQ(rec->getValue(10, G_GDMode::VALUE_TIME_LAST), run->m_resultTime);
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    for (int id : {ACHI_PAIR_0, ACHI_PAIR_2, ACHI_ROUND_0, ACHI_ROUND_2}) EXPECT_EQ(achi->getValue(id), 1) << id;
    EXPECT_LE(w->m_stageTimer.m_elapsed, 90.0);
    EXPECT_EQ(G_GD::getShared()->getEvent()->getValue(EVENT_PAIR_FAST), 1);
    // The win's analytics, once.
    int wins = 0;
    for (const auto& c : eng::jni::calls())
        wins += c.name == "firebaseEvents" && c.args.size() >= 3 && c.args[0] == 10002 && c.args[1] == 1 && c.args[2] == 10;
    EXPECT_EQ(wins, 1);
}

TEST_F(PairPageTest, TheElapsedDisplaySoundsItsFirstSecondsOnly) {
    enter(10);
    G_PairGame* w = page->getWorld();
    const int startTicks = fronttest::effectCount("ef_fruit_time");
    EXPECT_EQ(page->getTimeText()->getString(), "00:00");
    EXPECT_EQ(startTicks, 1);
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time_end"), 0);
    frames(50 * 7);
    EXPECT_EQ(page->getTimeText()->getString(), "00:07");
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time"), 6);       // 00:00 to 00:05
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time_end"), 1);   // 00:01
    w->m_stageTimer.m_elapsed = 61.5;
    frames();
    EXPECT_EQ(page->getTimeText()->getString(), "01:01");
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time"), 6);
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time_end"), 1);
}

TEST_F(PairPageTest, AModeElevenTimeOutGivenUpEndsTheRoundBookedOnce) {
    enter(11);
    G_PairGame* w = page->getWorld();
    w->m_stageTimer.m_elapsed = 60.0;
    frames(2);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_WAIT_POP);
    EXPECT_TRUE(Pop_Revive::getShared()->isShowing());
    // While the popup shows the board's clock stands still but the texts follow it.
    const double at = w->m_stageTimer.m_elapsed;
    frames(20);
    EXPECT_EQ(w->m_stageTimer.m_elapsed, at);
    w->m_score = 77;
    frames();
    EXPECT_EQ(page->getScoreText()->getString(), "77");
    // Given up.
    dropPops();
    run->m_runState = G_GameRun::RUN_LOST;
    frames();
    EXPECT_TRUE(Pop_OverStatistics::getShared()->isShowing());
    EXPECT_EQ(run->m_resultStage, 0);
    EXPECT_EQ(run->m_resultTime, 60);
    dropPops();
    frames(5);   // the state is still 2: nothing more is booked
    G_GDMode* rec = G_GD::getShared()->getMode();
    EXPECT_EQ(rec->getValue(11, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(rec->getValue(11, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(G_GD::getShared()->getAchi()->getValue(ACHI_PAIR_0), 0);   // mode 10 only
}
