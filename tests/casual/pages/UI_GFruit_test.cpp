// The fruit page over the shipped scene and popups: the run-state table, the level won at its
// target, items refused in the end phase, the shop for an empty stock, the touch forwarding rules
// and the life marks.
#include <gtest/gtest.h>

#include <string>

#include "casual/fruit/G_Fruit.h"
#include "casual/fruit/G_FruitGame_Throw.h"
#include "casual/pages/UI_GFruit.h"
#include "eng/Log.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/TextAtlas.h"
#include "casual/pages/RoundRoles.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/EventData.h"
#include "framework/data/FruitLvData.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/PopupTestEnv.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Pause.h"
#include "frontend/popups/Pop_Revive.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_GDMode;
using Y_Arcade::UI_GFruit;

class FruitPageTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run = G_GameRun::getShared();
        mode = Y_Arcade::G_GD::getShared()->getMode();
        base = Y_Arcade::G_GD::getShared()->getBase();
        pagetest::fillRoundPopups();
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_SELECT_LV, [this] { ++toLevels; });
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_PREPARE, [this] { ++toPrepare; });
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_MENU, [this] { ++toMenu; });
    }
    void TearDown() override {
        Y_Arcade::PopRoles::clear();
        Y_Arcade::G_RoundScreens::clear();
        FrontEnv::TearDown();
    }
    // A new round of mode m at stage s, the page shown (no enter clip) and one frame run.
    void start(int m, int s = 0) {
        for (eng::Node* n : std::vector<eng::Node*>(mgr->getPopLayer()->getChildren()))
            if (auto* pop = dynamic_cast<Y_Arcade::G_UINode*>(n)) pop->setOut(false);
        run->reset();
        run->m_modeIdx = m;
        run->m_stageIdx = s;
        page = UI_GFruit::getShared();
        ASSERT_NE(page, nullptr);
        if (page->isShowing()) page->setOut(false);
        page->setIn(0, false);
        eng::host::step();
    }
    int value(int m, int v) const { return mode->getValue(m, v); }
    void tapWidget(eng::Node* n) {
        auto* w = dynamic_cast<eng::ui::Widget*>(n);
        ASSERT_NE(w, nullptr);
        const eng::Vec2 at = w->getWorldPosition();
        eng::host::tap(0, at.x, at.y);
        eng::host::step();
    }

    G_GameRun* run = nullptr;
    G_GDMode* mode = nullptr;
    Y_Arcade::G_GDBase* base = nullptr;
    UI_GFruit* page = nullptr;
    int toLevels = 0, toPrepare = 0, toMenu = 0;
};

TEST_F(FruitPageTest, RunStateTable) {
    struct Row {
        int state;
        bool holds;       // checkRunState's answer
        int after;        // the run state afterwards
        bool booked;      // plays + 1 and the statistics popup
        bool won;
        const char* popup;   // the popup now shown, or ""
        int leaves;       // 0 stays, 1 pre-game page, 2 head menu
    };
    const Row rows[] = {
        {0, false, 0, false, false, "", 0},   {1, false, 1, false, false, "", 0},
        {4, false, 4, false, false, "", 0},   {10, false, 10, false, false, "", 0},
        {14, false, 14, false, false, "", 0}, {15, false, 15, false, false, "", 0},
        {2, true, 2, true, false, "Pop_OverStatistics", 0},
        {3, true, 3, true, false, "Pop_OverStatistics", 0},
        {5, true, 5, true, true, "Pop_OverStatistics", 0},
        {6, true, 6, true, true, "Pop_OverStatistics", 0},
        {7, true, 8, false, false, "Pop_Revive", 0},
        {8, true, 8, false, false, "", 0},
        {9, true, 0, false, false, "", 0},
        {11, true, 0, false, false, "", 1},
        {12, true, 0, false, false, "", 1},
        {13, true, 0, false, false, "", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("run state " + std::to_string(r.state));
        start(6);
        const int plays = value(6, G_GDMode::VALUE_PLAYS), wins = value(6, G_GDMode::VALUE_WINS);
        const int events = fronttest::countCalls("firebaseEvents");
        const int before = toPrepare + toMenu * 10;
        run->m_runState = r.state;
        EXPECT_EQ(page->checkRunState(), r.holds);
        EXPECT_EQ(run->m_runState, r.after);
        EXPECT_EQ(value(6, G_GDMode::VALUE_PLAYS), plays + (r.booked ? 1 : 0));
        EXPECT_EQ(value(6, G_GDMode::VALUE_WINS), wins + (r.won ? 1 : 0));
        // (10002, 1, mode): a won round here, the revive offer on its own entry.
        EXPECT_EQ(fronttest::countCalls("firebaseEvents"), events + (r.won || r.state == 7 ? 1 : 0));
        const auto& pops = mgr->getPopLayer()->getChildren();
        if (*r.popup) {
            ASSERT_EQ(pops.size(), 1u);
            EXPECT_EQ(static_cast<Y_Arcade::G_UINode*>(pops[0])->screenName(), r.popup);
        } else {
            EXPECT_TRUE(pops.empty());
        }
        eng::host::step(fronttest::kClipSteps + 2);   // the page's exit clip, if it leaves
        EXPECT_EQ(toPrepare + toMenu * 10 - before, r.leaves == 1 ? 1 : r.leaves == 2 ? 10 : 0);
        EXPECT_EQ(page->isShowing(), r.leaves == 0);
    }
    // Mode 5 leaves to the level selection; an exit the wiring did not fill is logged once.
    start(5, 0);
    run->m_runState = G_GameRun::RUN_RESULT_DONE;
    eng::host::step(fronttest::kClipSteps + 3);
    EXPECT_EQ(toLevels, 1);
    Y_Arcade::G_RoundScreens::set(Y_Arcade::G_RoundScreens::PAGE_SELECT_LV, nullptr);
    start(5, 0);
    run->m_runState = G_GameRun::RUN_EXIT_ENTRY;
    eng::host::step(fronttest::kClipSteps + 3);
    EXPECT_FALSE(page->isShowing());
    EXPECT_TRUE(fronttest::logged("UI_SelectLv is not in this build"));
}

TEST_F(FruitPageTest, ALevelWonAtItsTargetRecordsTheNextStageAndALossNone) {
    Y_Arcade::G_GC* gc = Y_Arcade::G_GC::getShared();
    const int level = 3;
    const int target = static_cast<Y_Arcade::FruitLvData*>(gc->get(Y_Arcade::G_GC::CFG_FRUIT_LV, level))->targetScore;
    ASSERT_GT(target, 0);
    start(5, level);
    EXPECT_EQ(page->getTargetScore(), target);
    page->getWorld()->setScore(target - 1);
    eng::host::step(2);
    EXPECT_EQ(run->m_runState, 0);
    page->getWorld()->setScore(target);
    eng::host::step();
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);   // the frame the score reaches the target
    eng::host::step();
    EXPECT_EQ(value(5, G_GDMode::VALUE_STAGE_LAST), level + 1);
    EXPECT_EQ(value(5, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(value(5, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(run->m_resultScore, target);
    EXPECT_EQ(Y_Arcade::G_GD::getShared()->getAchi()->getValue(Y_Arcade::ACHI_ROUND_0), 1);
    ASSERT_NE(Y_Arcade::Pop_OverStatistics::peekShared(), nullptr);
    EXPECT_TRUE(Y_Arcade::Pop_OverStatistics::peekShared()->isShowing());

    // A lost level (the revive declined) books the play and no stage.
    start(5, level + 1);
    run->m_runState = G_GameRun::RUN_LOST;
    eng::host::step();
    EXPECT_EQ(value(5, G_GDMode::VALUE_PLAYS), 2);
    EXPECT_EQ(value(5, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(value(5, G_GDMode::VALUE_STAGE_LAST), level + 1);

    // A level without its row has no target: never won by score.
    start(5, gc->getCnt(Y_Arcade::G_GC::CFG_FRUIT_LV));
    EXPECT_EQ(page->getTargetScore(), -1);
    page->getWorld()->setScore(100000);
    eng::host::step(3);
    EXPECT_EQ(run->m_runState, 0);
}

// A cut bomb's explosion ends with the world's revive offer (run state 7). When the level's target
// is reached in the update that ends it, the level is won all the same: state 6, booked as a win.
TEST_F(FruitPageTest, ATargetReachedAsABombsExplosionEndsWinsTheLevel) {
    const int level = 3;
    const int target = static_cast<Y_Arcade::FruitLvData*>(
                           Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_FRUIT_LV, level))->targetScore;
    ASSERT_GT(target, 0);
    // Frames from the cut to the end of the explosion, below the target: the revive offer.
    auto cutBomb = [this] {
        auto* world = static_cast<Y_Arcade::G_FruitGame_Throw*>(page->getWorld());
        Y_Arcade::G_Fruit* bomb = world->doLaunch(Y_Arcade::G_Fruit::FRUIT_BOMB, 0);
        ASSERT_NE(bomb, nullptr);
        world->doFruitCut(bomb, 0);
        ASSERT_NE(world->getBombBoom(), nullptr);
    };
    start(5, level);
    cutBomb();
    int frames = 0;
    while (run->m_runState == 0 && frames < 500) {
        eng::host::step();
        ++frames;
    }
    ASSERT_EQ(run->m_runState, G_GameRun::RUN_REVIVE_OFFER);
    ASSERT_GT(frames, 1);

    // The same explosion with the target reached just before the update that ends it.
    start(5, level);
    const int plays = value(5, G_GDMode::VALUE_PLAYS);
    cutBomb();
    eng::host::step(frames - 1);
    ASSERT_EQ(run->m_runState, 0);
    page->getWorld()->setScore(target);
    eng::host::step();
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);
    eng::host::step();
    EXPECT_EQ(value(5, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(value(5, G_GDMode::VALUE_PLAYS), plays + 1);
    EXPECT_EQ(value(5, G_GDMode::VALUE_STAGE_LAST), level + 1);
    EXPECT_EQ(run->m_resultScore, target);
    EXPECT_TRUE(!Y_Arcade::Pop_Revive::peekShared() || !Y_Arcade::Pop_Revive::peekShared()->isShowing());
}

TEST_F(FruitPageTest, ItemsWorkInPlayAndAreRefusedInTheEndPhase) {
    start(6);
    base->addItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE, 2, false);
    eng::ui::Button* x2 = page->getItemButton(1);
    ASSERT_NE(x2, nullptr);
    tapWidget(x2);
    EXPECT_EQ(base->getItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE), 1);
    EXPECT_FALSE(page->getWorld()->getTimer(1)->isOver());
    EXPECT_FALSE(x2->isEnabled());   // not again while it runs
    EXPECT_TRUE(page->getX2Show()->isVisible());

    start(6);
    page->getWorld()->setOver();
    ASSERT_TRUE(page->getWorld()->isOver());
    page->doUseItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE, true);
    page->doUseItem(Y_Arcade::G_GDBase::ITEM_FRUIT_CRAZY, true);
    EXPECT_EQ(base->getItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE), 1);
    EXPECT_TRUE(page->getWorld()->getTimer(1)->isOver());
    EXPECT_FALSE(fronttest::logged("Pop_Shop is not in this build"));   // no shop either

    // Mode 8 has no crazy button.
    start(8);
    EXPECT_FALSE(page->getItemButton(2)->isVisible());
    EXPECT_TRUE(page->getItemButton(0)->isVisible());
}

TEST_F(FruitPageTest, AnEmptyStockOpensTheShop) {
    start(7);
    ASSERT_EQ(base->getItem(Y_Arcade::G_GDBase::ITEM_FRUIT_SHIELD), 0);
    tapWidget(page->getItemButton(0));   // no shop in this build: logged, nothing else
    EXPECT_TRUE(fronttest::logged("Pop_Shop is not in this build"));
    EXPECT_TRUE(page->getWorld()->getTimer(0)->isOver());
    int asked = 0;
    Y_Arcade::PopRoles::set(Y_Arcade::PopRoles::POP_SHOP, [&asked] { ++asked; return nullptr; });
    tapWidget(page->getItemButton(0));
    EXPECT_EQ(asked, 1);
    base->addItem(Y_Arcade::G_GDBase::ITEM_FRUIT_SHIELD, 1, false);
    tapWidget(page->getItemButton(0));
    EXPECT_EQ(asked, 1);   // with one in stock it is used
    EXPECT_FALSE(page->getWorld()->getTimer(0)->isOver());
}

TEST_F(FruitPageTest, OnlyTouchesBegunInPlayReachTheWorld) {
    start(6);
    eng::host::step(30);   // past the start effect
    auto lastTouch = [this] { return page->getWorld()->getLastTouch(); };
    // Begun under the pause popup: neither the move after it closes nor the end reach the world.
    Y_Arcade::Pop_Pause* pause = Y_Arcade::Pop_Pause::getShared();
    ASSERT_NE(pause, nullptr);
    pause->setIn(0, false);
    eng::host::touch(eng::ui::TouchPhase::Began, 0, 100, 100, true);
    eng::host::step();
    pause->setOut(false);
    Y_Arcade::SMS_Charge::sms_isDoing = 0;   // the pause popup's interstitial, answered
    eng::host::touch(eng::ui::TouchPhase::Moved, 0, 300, 300, true);
    eng::host::touch(eng::ui::TouchPhase::Ended, 0, 300, 300, true);
    eng::host::step();
    EXPECT_FLOAT_EQ(lastTouch().x, 0);
    EXPECT_FLOAT_EQ(lastTouch().y, 0);
    // Begun in play: moves under a popup are dropped.
    eng::host::touch(eng::ui::TouchPhase::Began, 0, 200, 200, true);
    eng::host::step();
    EXPECT_FLOAT_EQ(lastTouch().x, 200);
    pause->setIn(0, false);
    eng::host::touch(eng::ui::TouchPhase::Moved, 0, 400, 250, true);
    eng::host::step();
    EXPECT_FLOAT_EQ(lastTouch().x, 200);
    eng::host::touch(eng::ui::TouchPhase::Ended, 0, 410, 250, true);
    eng::host::step();
    EXPECT_FLOAT_EQ(lastTouch().x, 200);
}

TEST_F(FruitPageTest, LifeMarksStrikeTheWorldsMissesAndOfferARevive) {
    start(5, 0);
    EXPECT_EQ(page->getMarkState(0), 1);   // the world starts with two misses
    EXPECT_EQ(page->getMarkState(1), 1);
    EXPECT_EQ(page->getMarkState(2), 0);
    eng::host::step(30);                   // "struck" is 30 frames at 60 fps
    EXPECT_EQ(page->getMarkState(0), 2);
    EXPECT_EQ(page->getMarkState(1), 2);
    EXPECT_EQ(page->getMarkState(4), 0);
    EXPECT_EQ(run->m_runState, 0);
}

TEST_F(FruitPageTest, ARoundIsBookedOnce) {
    // A second end of the same round books nothing more and lets the round move on.
    start(6);
    run->m_runState = G_GameRun::RUN_OVER_LOSE;
    page->doGameOver(false);
    page->doGameOver(false);
    EXPECT_EQ(value(6, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_RESULT_DONE);
}

}  // namespace

namespace {

TEST_F(FruitPageTest, TheLastMarkOffersARevivePutOffByAPopupAndReviveRestoresTheMarks) {
    start(5, 0);
    auto* world = static_cast<Y_Arcade::G_FruitGame_Throw*>(page->getWorld());
    // No input: every fruit of the waves falls uncut.
    for (int i = 0; i < 3000 && world->getMisses() < 5; ++i) eng::host::step();
    ASSERT_EQ(world->getMisses(), 5);
    EXPECT_EQ(page->getMarkState(4), 1);
    // A popup up while the last mark's clip ends: the offer waits for it.
    Y_Arcade::Pop_Pause* pause = Y_Arcade::Pop_Pause::getShared();
    ASSERT_NE(pause, nullptr);
    pause->setIn(0, false);
    eng::host::step(40);
    EXPECT_EQ(run->m_runState, 0);
    EXPECT_EQ(page->getMarkState(4), 1);
    pause->setOut(false);
    eng::host::step();
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_REVIVE_OFFER);
    EXPECT_EQ(page->getMarkState(4), 2);
    eng::host::step();
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_WAIT_POP);
    ASSERT_NE(Y_Arcade::Pop_Revive::peekShared(), nullptr);
    EXPECT_TRUE(Y_Arcade::Pop_Revive::peekShared()->isShowing());
    // The paid revive: the popup goes, 9 revives the world and the marks 2-4 are whole again.
    Y_Arcade::Pop_Revive::peekShared()->setOut(false);
    run->m_runState = G_GameRun::RUN_REVIVE;
    eng::host::step();
    EXPECT_EQ(run->m_runState, 0);
    EXPECT_EQ(world->getMisses(), 2);
    EXPECT_EQ(page->getMarkState(1), 2);
    for (int i = 2; i < UI_GFruit::kMarkCnt; ++i) EXPECT_EQ(page->getMarkState(i), 0) << i;
}

TEST_F(FruitPageTest, EachModeBooksItsEventTask) {
    using Y_Arcade::EVENT_INDEX;
    struct Row {
        int mode;
        bool won;
        int misses;
        EVENT_INDEX task;
        int expected;
    };
    // The world's counters set below: 3 cuts of kind 5, 4 combos, 2 task fruits.
    const Row rows[] = {
        {5, false, 0, Y_Arcade::EVENT_FRUIT5_CUT, 3}, {6, true, 0, Y_Arcade::EVENT_FRUIT_NOMISS, 1},
        {6, true, 1, Y_Arcade::EVENT_FRUIT_NOMISS, 0}, {6, false, 0, Y_Arcade::EVENT_FRUIT_NOMISS, 0},
        {7, true, 0, Y_Arcade::EVENT_BLITZ, 4},        {8, false, 0, Y_Arcade::EVENT_GRID_TASK, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + (r.won ? " won" : " lost") + " misses " +
                     std::to_string(r.misses));
        Y_Arcade::G_GDEvent* event = Y_Arcade::G_GD::getShared()->getEvent();
        event->reset();
        // A task counts on the weekday its row names.
        event->m_weekday =
            static_cast<Y_Arcade::EventData*>(Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_EVENT, r.task))->weekday;
        start(r.mode);
        Y_Arcade::G_FruitGame* w = page->getWorld();
        for (int i = 0; i < 3; ++i) w->addCuts(5);
        w->addCombo2_times(4);
        w->addTasks();
        w->addTasks();
        w->addCount_miss(r.misses);
        page->doGameOver(r.won);
        EXPECT_EQ(Y_Arcade::G_GD::getShared()->getEvent()->getValue(r.task), r.expected);
        EXPECT_EQ(run->m_resultStats[4], 4);
        EXPECT_EQ(run->m_resultStats[6], r.misses);
    }
}

}  // namespace

namespace {

eng::Node* childAt(eng::Node* from, std::initializer_list<int> tags) {
    for (int t : tags) from = from ? from->getChildByTag(t) : nullptr;
    return from;
}

TEST_F(FruitPageTest, TheCountdownStartsAtOneMinuteAndTicksOnlyInItsLastSeconds) {
    start(7);
    auto* text = dynamic_cast<eng::ui::TextAtlas*>(childAt(page->getRoot(), {300, 201, 100}));
    ASSERT_NE(text, nullptr);
    // The start effect ("fruit_effect" action 0, 30 frames at 60 fps: 0.5 s) holds the clock.
    EXPECT_EQ(text->getString(), "1/00");
    int held = 0;
    for (; text->getString() == "1/00" && held < 100; ++held) eng::host::step(1);
    EXPECT_EQ(held, 26);   // its 25 frames of 0.02 s, then the update that sees it end
    EXPECT_EQ(text->getString(), "0/59");   // one frame played: 59.98 s left
    EXPECT_TRUE(childAt(page->getRoot(), {300, 201})->isVisible());
    EXPECT_FALSE(childAt(page->getRoot(), {300, 202})->isVisible());
    EXPECT_FALSE(childAt(page->getRoot(), {300, 200})->isVisible());
    eng::host::step(2440);   // 11 s left
    EXPECT_EQ(text->getString(), "0/11");
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time"), 0);
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time_end"), 0);
    eng::host::step(560);
    EXPECT_GE(fronttest::effectCount("ef_fruit_time"), 1);
    EXPECT_EQ(fronttest::effectCount("ef_fruit_time_end"), 1);
}

TEST_F(FruitPageTest, ASecondDoubleScoreKeepsTheBannerInPlace) {
    start(6);
    base->addItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE, 2, false);
    page->doUseItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE, true);
    eng::host::step(15);   // the banner has moved in (0.2 s)
    eng::Node* banner = page->getX2Show();
    EXPECT_FLOAT_EQ(banner->getPosition().y, 576);
    page->doUseItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE, true);
    eng::host::step(3);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FLOAT_EQ(banner->getPosition().y, 576);
    EXPECT_EQ(base->getItem(Y_Arcade::G_GDBase::ITEM_FRUIT_DOUBLE), 0);
    // Over: back up in 0.2 s, then hidden.
    eng::host::step(10 * 50 + 20);
    EXPECT_FALSE(page->isX2Shown());
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FLOAT_EQ(banner->getPosition().y, 726);
}

}  // namespace
