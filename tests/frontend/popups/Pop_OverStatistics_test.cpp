// The statistics of each game's round: the two values per mode, the captions from the mode table,
// the score; continue ends a level mode's round and opens the reward popup for the others.
#include "frontend/popups/Pop_OverStatistics.h"

#include <gtest/gtest.h>

#include <cstring>

#include "eng/ui/Text.h"
#include "frontend/popups/Pop_OverReward.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

// Checks the end-of-round statistics popup from two sides: the strings it derives from the run's
// result fields, and its place in the flow after a won round. The tests write mode, score, time,
// stage and stats straight into the shared run, so no round has to be played. The flow test lets
// the run state open the popup, steps frames through its clips and reads what the round was told.
// Run and popups are shared objects, so a loop pass must leave them ready for the next one.
class StatisticsTest : public fronttest::RoundEnv {};

TEST_F(StatisticsTest, EachModeShowsItsTwoStatistics) {
    // The rows pin the formatting rules. In mode 17 a score of 750 gives 50.0% and 1500 gives
    // 100.0%, and 9000 still gives 100.0%, so the percentage is capped. A time of 75 reads 01:15
    // in mode 1 but 1:15 in mode 12, and stage 4 reads 5 in mode 8.
    struct Case {
        int mode, score, time, stage;
        int stats[G_GameRun::kStatCnt];
        const char* first;
        const char* second;
    } const cases[] = {
        {0, 0, 0, 0, {4}, "4", "0.0%"},
        {2, 1000, 0, 0, {12}, "12", "50.0%"},
        {4, 3000, 0, 0, {70}, "70", "75.0%"},
        {17, 1500, 0, 0, {3}, "3", "100.0%"},
        {17, 9000, 0, 0, {3}, "3", "100.0%"},
        {17, 750, 0, 0, {3}, "3", "50.0%"},
        {1, 0, 75, 0, {0, 0, 9}, "9", "01:15"},
        {6, 0, 0, 0, {0, 0, 0, 0, 7, 31}, "31", "7"},
        {8, 0, 0, 4, {0, 0, 0, 0, 0, 22}, "22", "5"},
        {9, 0, 0, 0, {0, 0, 0, 0, 0, 13}, "1", "13"},
        {11, 0, 0, 0, {0, 0, 0, 0, 6, 0, 0, 90}, "6", "90"},
        {12, 480, 75, 0, {}, "1:15", "480"},
        {13, 60, 600, 0, {}, "10:00", "60"},
        {14, 5, 5, 5, {5}, "", ""},
        {16, 5, 5, 5, {5}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " score " << c.score);
        run->m_modeIdx = c.mode;
        run->m_resultScore = c.score;
        run->m_resultTime = c.time;
        run->m_resultStage = c.stage;
        // Slots that a row leaves out are zero by aggregate initialisation, so copying the whole
        // array also wipes the previous row's values.
        std::memcpy(run->m_resultStats, c.stats, sizeof c.stats);
        EXPECT_EQ(Pop_OverStatistics::getShowInfoStr_value(c.mode, 0), c.first);
        EXPECT_EQ(Pop_OverStatistics::getShowInfoStr_value(c.mode, 1), c.second);
    }
    // Shown: the score, the mode table's captions and the two values.
    run->m_modeIdx = 12;
    // Stage and stats still hold the 5s of the last row, which must not show up in mode 12.
    run->m_resultScore = 480;
    run->m_resultTime = 75;
    Pop_OverStatistics* pop = Pop_OverStatistics::getShared();
    ASSERT_NE(pop, nullptr);
    pop->setIn(1, true);
    EXPECT_EQ(pop->getScoreText()->getString(), "480");
    EXPECT_EQ(pop->getCaption(0)->getString(), "Time");
    EXPECT_EQ(pop->getCaption(1)->getString(), "Score");
    EXPECT_EQ(pop->getValue(0)->getString(), "1:15");
    EXPECT_EQ(pop->getValue(1)->getString(), "480");
}

TEST_F(StatisticsTest, ContinueWaitsForTheEntryAndTheInterstitialThenLeavesOrOpensTheReward) {
    for (int mode : {1, 5, 13, 0, 10}) {
        SCOPED_TRACE(mode);
        round = fronttest::FakeRound{};
        run->m_modeIdx = mode;
        // Setting the run state is enough: the next frame opens the popup, which is why it is
        // fetched with peekShared and not created here.
        run->m_runState = G_GameRun::RUN_OVER_WIN;
        frames();
        Pop_OverStatistics* pop = Pop_OverStatistics::peekShared();
        ASSERT_NE(pop, nullptr);
        tap(pop->getContinue());   // entering: nothing
        frames(kClipSteps - 1);
        ASSERT_TRUE(pop->isReady());
        tap(pop->getContinue());   // the interstitial is pending: nothing
        EXPECT_TRUE(pop->isReady());
        ad(ADS_INTERSTITIAL);
        tap(pop->getContinue());
        frames(kClipSteps + 1);
        Pop_OverReward* reward = Pop_OverReward::peekShared();
        const bool level = mode == 1 || mode == 5 || mode == 13;
        if (level) {
            // A popup that was not created yet and one that exists but is hidden both count as not
            // opened.
            EXPECT_FALSE(reward && reward->isShowing());
        } else {
            // The reward popup took over the layer before the statistics left it: the page waits.
            ASSERT_TRUE(reward && reward->isShowing());
            EXPECT_EQ(round.said, (std::vector<std::string>{"over"}));
            EXPECT_EQ(run->m_runState, G_GameRun::RUN_WAIT_POP);
            // Finishes the reward step by hand: popup closed, charge and buy state cleared, result
            // marked done. One frame later the round can leave.
            reward->setOut(false);
            SMS_Charge::sms_isDoing = 0;
            run->m_buyState = 0;
            run->m_runState = G_GameRun::RUN_RESULT_DONE;
            frames();
        }
        EXPECT_EQ(round.said, (std::vector<std::string>{"over", "left 12"}));
    }
}
