// What the round popups answer about each mode 0-17 (and ids past them): the two statistic texts
// of the end-of-round statistics from one set of results, which modes end their round at the
// statistics (the level modes), and the mode behind each code of the unlock popup. One row per
// mode, written out.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/data/G_GC.h"
#include "frontend/popups/Pop_LvNext.h"
#include "frontend/popups/Pop_ModeUnlock.h"
#include "frontend/popups/Pop_OverReward.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;

namespace {

class PopupModeFactsTest : public fronttest::RoundEnv {};

TEST_F(PopupModeFactsTest, StatisticTextsAndLevelModesOfEachMode) {
    // Slots 0-7 hold 11-18; score 600, 125 s, stage 6.
    const int stats[G_GameRun::kStatCnt] = {11, 12, 13, 14, 15, 16, 17, 18};
    std::memcpy(run->m_resultStats, stats, sizeof stats);
    run->m_resultScore = 600;
    run->m_resultTime = 125;
    run->m_resultStage = 6;
    struct Case {
        int mode;
        const char* first;
        const char* second;
        bool level;
    } const cases[] = {
        {0, "11", "37.5%", false},   {1, "13", "02:05", true},    {2, "11", "37.5%", false},
        {3, "11", "37.5%", false},   {4, "11", "37.5%", false},   {5, "16", "15", true},
        {6, "16", "15", false},      {7, "16", "15", false},      {8, "16", "7", false},
        {9, "7", "16", false},       {10, "15", "18", false},     {11, "15", "18", false},
        {12, "2:05", "600", false},  {13, "2:05", "600", true},   {14, "", "", false},
        {15, "", "", false},         {16, "", "", false},         {17, "11", "40.0%", false},
        {-1, "", "", false},         {18, "", "", false},         {32, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        EXPECT_EQ(Pop_OverStatistics::getShowInfoStr_value(c.mode, 0), c.first);
        EXPECT_EQ(Pop_OverStatistics::getShowInfoStr_value(c.mode, 1), c.second);
        EXPECT_EQ(Pop_OverStatistics::isLevelMode(c.mode), c.level);
    }
}

TEST_F(PopupModeFactsTest, UnlockCodesNameModesZeroThreeAndTwo) {
    const int modes[] = {-1, 0, 3, 2, -1, -1};   // codes -1 to 4
    for (int code = -1; code <= 4; ++code) EXPECT_EQ(Pop_ModeUnlock::modeOf(code), modes[code + 1]) << code;
}

TEST_F(PopupModeFactsTest, LevelCountsOfTheLevelModesOnly) {
    G_GC* gc = G_GC::getShared();
    for (int mode = -1; mode <= 18; ++mode) {
        int expected = 77;   // the caller's own count
        if (mode == 1) expected = gc->getCnt(G_GC::CFG_VIRUS_SNAKE);
        if (mode == 5) expected = gc->getCnt(G_GC::CFG_FRUIT_LV);
        if (mode == 13) expected = gc->getCnt(G_GC::CFG_DIFFERENCES_LV);
        EXPECT_EQ(Pop_LvNext::levelCountOf(mode, 77), expected) << mode;
    }
    for (int table : {G_GC::CFG_VIRUS_SNAKE, G_GC::CFG_FRUIT_LV, G_GC::CFG_DIFFERENCES_LV})
        EXPECT_GT(gc->getCnt(table), 0) << table;
}

TEST_F(PopupModeFactsTest, TheSnakeLevelBonusOfTheRoundRewardGoesToTheSnakeModesOnly) {
    // 2 % of 5000 is 100; level 1 adds a tenth to a snake mode's reward; the sword pays by kills.
    for (int mode = -1; mode <= 18; ++mode) {
        const bool snake = mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 17;
        const int want = mode == 4 ? 1 : snake ? 110 : 100;
        EXPECT_EQ(Pop_OverReward::calcReward(mode, 5000, 0, 0, 0.02f, 100, 1), want) << mode;
    }
}

}  // namespace
