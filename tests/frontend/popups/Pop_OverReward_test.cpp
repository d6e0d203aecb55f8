// The round's gold: the rule per mode (sword kills and revive cap, the mode's rate and cap, the
// snake level's bonus, at least 1), and the popup's claim: pop-in, the ad button cutting the
// pop-in short, coins landing, the purse counting up to what is held.
#include "frontend/popups/Pop_OverReward.h"

#include <gtest/gtest.h>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDSnake.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class OverRewardTest : public fronttest::RoundEnv {};

TEST_F(OverRewardTest, TheRewardRulePerMode) {
    struct Case {
        const char* name;
        int mode, score, kills, revives;
        float rate;
        int cap, snakeLv, want;
    } const cases[] = {
        {"score 0", 0, 0, 50, 0, 0.02f, 300, 5, 1},
        {"negative score", 9, -5, 0, 0, 2.0f, 200, 0, 1},
        {"sword, no revive", 4, 700, 70, 0, 0.05f, 300, 0, 300},
        {"sword, revived", 4, 700, 70, 2, 0.05f, 300, 0, 60},
        {"sword, few kills", 4, 700, 7, 0, 0.05f, 300, 0, 35},
        {"sword, no kill", 4, 700, 0, 0, 0.05f, 300, 0, 1},
        {"rate times score", 6, 400, 0, 0, 0.2f, 200, 0, 80},
        {"capped", 6, 4000, 0, 0, 0.2f, 200, 0, 200},
        {"below 1", 10, 10, 0, 0, 0.05f, 100000, 0, 1},
        {"snake level 3 on 100", 0, 5000, 0, 0, 0.02f, 300, 3, 130},
        {"snake level on the cap", 17, 90000, 0, 0, 0.02f, 300, 2, 360},
        {"virus level mode is a snake mode", 1, 5000, 0, 0, 0.02f, 100, 1, 110},
        {"no level bonus outside the snake", 9, 50, 0, 0, 2.0f, 200, 3, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pop_OverReward::calcReward(c.mode, c.score, c.kills, c.revives, c.rate, c.cap, c.snakeLv), c.want);
    }
    // From the game-run state, the mode table and the snake record.
    run->m_modeIdx = 0;
    run->m_resultScore = 5000;
    G_GD::getShared()->getSnake()->m_level = 3;
    EXPECT_EQ(Pop_OverReward::calcReward(), 130);
    G_GD::getShared()->getSnake()->m_level = 0;
}

TEST_F(OverRewardTest, TheAdButtonShowsTheClaimAtFullSizeAndTheEarnedAdClaimsByItself) {
    run->m_modeIdx = 9;
    run->m_resultScore = 50;   // 100 gold
    setGold(300);
    Pop_OverReward* pop = Pop_OverReward::getShared();
    ASSERT_NE(pop, nullptr);
    pop->setIn(0, true);
    EXPECT_EQ(pop->getRewardText()->getString(), "100");
    EXPECT_EQ(pop->getPurseText()->getString(), "300");
    frames(kClipSteps);
    ad(ADS_INTERSTITIAL);
    eng::ui::Button* claim = pop->getButton(Pop_OverReward::BTN_CLAIM);
    EXPECT_FLOAT_EQ(claim->getScale(), 0.0f);   // still waiting for its pop-in
    tap(pop->getButton(Pop_OverReward::BTN_AD));
    EXPECT_FLOAT_EQ(claim->getScale(), 1.0f);
    EXPECT_EQ(claim->runningActionCount(), 0);
    ad(ADS_GOLD);   // earned: 500 by the answer, then the round's gold without a tap
    EXPECT_EQ(gold(), 300 + 500 + 100);
    EXPECT_EQ(pop->getPhase(), Pop_OverReward::PHASE_FLY);
    EXPECT_EQ(pop->getCoinNode()->getChildrenCount(), Pop_OverReward::kAdCoins + Pop_OverReward::kClaimCoins);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_RESULT_DONE);
    EXPECT_EQ(run->m_buyState, 0);
    int last = pop->getPurseShown();
    for (int i = 0; i < 200 && pop->isShowing(); ++i) {
        frames();
        EXPECT_GE(pop->getPurseShown(), last);   // counts up, never down
        last = pop->getPurseShown();
    }
    EXPECT_EQ(pop->getPurseShown(), 900);
    EXPECT_EQ(pop->getPurseText()->getString(), "900");
    EXPECT_FALSE(pop->isShowing());
}

TEST_F(OverRewardTest, TheClaimPaysOnlyOnceEvenWhereNoBlockerStopsTheSecondTap) {
    run->m_modeIdx = 9;
    run->m_resultScore = 50;   // 100 gold
    setGold(300);
    Pop_OverReward* pop = Pop_OverReward::getShared();
    pop->setIn(0, true);
    frames(kClipSteps);
    ad(ADS_INTERSTITIAL);
    // The actions as a scene without the touch blocker would let them through.
    pop->doTouchAction_btn(Pop_OverReward::BTN_CLAIM);
    pop->doTouchAction_btn(Pop_OverReward::BTN_CLAIM);
    pop->doTouchAction_btn(Pop_OverReward::BTN_AD);
    EXPECT_EQ(gold(), 400);
    EXPECT_EQ(run->m_buyState, 0);   // no ad asked after the claim
    frames(150);
    pop->doTouchAction_btn(Pop_OverReward::BTN_CLAIM);
    EXPECT_EQ(gold(), 400);
}
