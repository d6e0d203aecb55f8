// The knife page over the shipped scene: the run-state table, a stage cleared by taps on the game
// panel with its stage reward, the round's results and records (booked once, also when the
// statistics popup goes or is missing), and the texts while a popup stands the world still.
#include "casual/pages/UI_GKnife.h"

#include <gtest/gtest.h>

#include "casual/knife/G_KnifeGame.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_PassRwd.h"
#include "frontend/popups/Pop_Revive.h"
#include "casual/pages/RoundPageEnv.h"

using namespace Y_Arcade;

namespace {

class KnifePageTest : public pagetest::RoundPageEnv {
protected:
    void enter() {
        run->m_modeIdx = 9;
        page = UI_GKnife::getShared();
        ASSERT_NE(page, nullptr);
        page->setIn(0, true);
        frames(fronttest::kClipSteps + 1);
        ASSERT_TRUE(page->isTouchEnable()) << page->getUIState() << " sdk " << SMS_Charge::sms_isDoing;
    }
    int plays() const { return G_GD::getShared()->getMode()->getValue(9, G_GDMode::VALUE_PLAYS); }
    int rounds() const { return G_GD::getShared()->getAchi()->getValue(ACHI_ROUND_0); }
    // Throws from the left until the stage is cleared (a new knife only once the last has stuck,
    // 45 degrees of spin apart).
    void clearStage() {
        G_KnifeGame* w = page->getWorld();
        for (int i = 0; i < 600 && run->m_runState != G_GameRun::RUN_NEXT_STAGE; ++i) {
            if (i % 18 == 0 && w->m_gameState == G_KnifeGame::GAME_PLAYING) {
                tap(200, 288);
            } else {
                frames();
            }
        }
    }

    UI_GKnife* page = nullptr;
};

}  // namespace

TEST_F(KnifePageTest, RunStateTable) {
    struct Case {
        int state;
        bool acts;
        int after;
        const char* left;   // where the page goes, "" for nowhere
    } const cases[] = {
        {0, false, 0, ""},  {1, false, 1, ""},  {4, false, 4, ""},   {10, false, 10, ""},
        {8, true, 8, ""},   {7, true, 8, ""},   {9, true, 0, ""},    {14, true, 0, ""},
        {11, true, 0, "prepare"}, {12, true, 0, "prepare"}, {13, true, 0, "menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        enter();
        dropPops();
        G_KnifeGame* w = page->getWorld();
        const int knives = w->m_knivesLeft;
        const int stage = w->m_stage;
        left.clear();
        run->m_runState = c.state;
        EXPECT_EQ(page->checkRunState(), c.acts);
        EXPECT_EQ(run->m_runState, c.after);
        if (c.state == 7) { EXPECT_TRUE(Pop_Revive::getShared()->isShowing()); }
        if (c.state == 9) { EXPECT_EQ(w->m_knivesLeft, knives + 1); }
        if (c.state == 14) { EXPECT_EQ(w->m_stage, stage + 1); }
        frames(fronttest::kClipSteps + 2);
        EXPECT_EQ(left, std::vector<std::string>(*c.left ? 1 : 0, c.left));
        EXPECT_EQ(page->isShowing(), !*c.left);
        run->m_runState = 0;
    }
}

TEST_F(KnifePageTest, AStageClearedByTapsShowsItsRewardAndTheNextStageFollowsItsClose) {
    enter();
    G_KnifeGame* w = page->getWorld();
    EXPECT_EQ(page->getStageText()->getString(), "1");
    EXPECT_EQ(page->getKnivesText(0)->getString(), "7");
    EXPECT_EQ(page->getKnivesText(1)->getString(), "7");
    clearStage();
    ASSERT_EQ(run->m_runState, G_GameRun::RUN_NEXT_STAGE);
    Pop_PassRwd* reward = Pop_PassRwd::peekShared();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isShowing());
    EXPECT_EQ(reward->getShowIndex(), 0);
    EXPECT_GE(w->m_score, 7);
    // While the popup shows the world stands still and the texts keep following it.
    frames(30);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_NEXT_STAGE);
    EXPECT_EQ(w->m_stage, 0);
    w->m_score += 100;
    frames();
    EXPECT_EQ(page->getScoreText()->getString(), std::to_string(w->m_score));
    dropPops();   // the reward closed
    frames();
    EXPECT_EQ(run->m_runState, 0);
    EXPECT_EQ(w->m_stage, 1);
    EXPECT_EQ(page->getStageText()->getString(), "2");
    EXPECT_EQ(page->getKnivesText(0)->getString(), "8");
}

TEST_F(KnifePageTest, TheRoundEndsWithItsResultsAndIsBookedOnce) {
    eng::testing::fixDate(2024, 3, 5);   // a Tuesday: the knife stage task is the day's
    G_GD::getShared()->getEvent()->reset();
    enter();
    G_KnifeGame* w = page->getWorld();
    w->m_stage = 2;   // the round ends in the third stage
    w->m_score = 42;
    w->m_fruitsHit = 3;
    w->m_playTimer.m_elapsed = 75.9;
    const int stageTask = G_GD::getShared()->getEvent()->getValue(EVENT_KNIFE_STAGE);
    run->m_runState = G_GameRun::RUN_LOST;
    EXPECT_TRUE(page->checkRunState());
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_LOST);   // left as it is
    EXPECT_EQ(run->m_resultTime, 75);
    EXPECT_EQ(run->m_resultScore, 42);
    EXPECT_EQ(run->m_resultStage, 2);
    EXPECT_EQ(run->m_resultStats[5], 3);
    EXPECT_TRUE(Pop_OverStatistics::getShared()->isShowing());
    EXPECT_EQ(fronttest::effectCount("ef_knife_statistic"), 1);
    G_GDMode* rec = G_GD::getShared()->getMode();
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(rec->getValue(9, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(rec->getValue(9, G_GDMode::VALUE_SCORE_LAST), 42);
    EXPECT_EQ(rec->getValue(9, G_GDMode::VALUE_TIME_LAST), 75);
    EXPECT_EQ(rounds(), 1);
    EXPECT_EQ(G_GD::getShared()->getEvent()->getValue(EVENT_KNIFE_STAGE) - stageTask, 2);
    // The statistics popup gone with the state still 2: nothing is booked again.
    dropPops();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(page->checkRunState());
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(rounds(), 1);
    // A won round (never written by the knife world) books a win and the next stage.
    SMS_Charge::sms_isDoing = 0;   // the statistics' interstitial, asked before the popup went
    run->reset();                  // as a new round's start does
    enter();
    page->getWorld()->m_stage = 4;
    run->m_runState = G_GameRun::RUN_OVER_WIN;
    EXPECT_TRUE(page->checkRunState());
    EXPECT_EQ(plays(), 2);
    EXPECT_EQ(rec->getValue(9, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(rec->getValue(9, G_GDMode::VALUE_STAGE_LAST), 5);
}

TEST_F(KnifePageTest, WithoutTheResultPopupsTheRoundIsBookedOnceAndThePageLeaves) {
    withoutUi({"ui12tongjinew1.csb", "ui10continueScene.csb"});
    enter();
    // No revive offer to make: declined at once.
    run->m_runState = G_GameRun::RUN_REVIVE_OFFER;
    EXPECT_TRUE(page->checkRunState());
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_LOST);
    EXPECT_FALSE(hasPop());
    // No statistics: booked, the results count as done, and the page leaves in the next frame.
    frames();
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_RESULT_DONE);
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(rounds(), 1);
    frames(fronttest::kClipSteps + 2);
    EXPECT_EQ(left, std::vector<std::string>{"prepare"});
    EXPECT_FALSE(page->isShowing());
    EXPECT_EQ(plays(), 1);
}
