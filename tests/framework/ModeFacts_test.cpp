// What the framework answers about each mode 0-17 (and a few ids past them): which modes are level
// modes, what the mode card and the pre-game page show of the mode record, which modes the
// snake, fruit and pair switches cover, and which modes refuse a round start. One row per mode,
// written out, so a change of any answer shows here by name.
#include <gtest/gtest.h>

#include "framework/G_Doors.h"
#include "framework/G_RoundStart.h"
#include "framework/SMS_Charge.h"
#include "framework/data/DataFixture.h"
#include "framework/data/G_GDMode.h"

using namespace Y_Arcade;

namespace {

using ModeFactsTest = datatest::DataFixture;

// A record where each value tells its mode and kind apart: score best 100 + m, stage best 20 + m,
// kills best 40 + m.
void fill(G_GDMode& record) {
    for (int m = 0; m < G_GDMode::kModeCnt; ++m) {
        record.m_values[m][G_GDMode::VALUE_SCORE_BEST] = 100 + m;
        record.m_values[m][G_GDMode::VALUE_STAGE_BEST] = 20 + m;
        record.m_values[m][G_GDMode::VALUE_KILLS_BEST] = 40 + m;
    }
}

struct Facts {
    int mode;
    bool level;        // a level mode (levels chosen on the level selection)
    int menuValue;     // the card's value
    int prepare0;      // the pre-game page's first value
    int prepare1;      // and its second
    bool snake, fruit, pair;   // counted by the any-snake, any-fruit, any-pair switches
};

const Facts kFacts[] = {
    {0, false, 100, 100, 40, true, false, false},
    {1, true, 21, 101, 22, false, false, false},
    {2, false, 102, 102, 42, true, false, false},
    {3, false, 103, 103, 43, true, false, false},
    {4, false, 104, 104, 44, false, false, false},
    {5, true, 105, 105, -1, false, true, false},
    {6, false, 106, 106, -1, false, true, false},
    {7, false, 107, 107, -1, false, true, false},
    {8, false, 108, 108, 29, false, true, false},
    {9, false, 109, 109, 30, false, false, false},
    {10, false, 110, 110, -1, false, false, true},
    {11, false, 31, 111, 32, false, false, true},
    {12, false, 112, 112, 52, false, false, false},
    {13, true, 113, 113, 34, false, false, false},
    {14, false, 114, 114, -1, false, false, false},
    {15, false, 115, 115, -1, false, false, false},
    {16, false, -1, -1, -1, false, false, false},
    {17, false, -1, -1, -1, true, false, false},
};

TEST_F(ModeFactsTest, EachModeAnswersAsBefore) {
    G_GDMode record;
    fill(record);
    for (const Facts& f : kFacts) {
        SCOPED_TRACE(testing::Message() << "mode " << f.mode);
        EXPECT_EQ(G_RoundStart::isLevelMode(f.mode), f.level);
        EXPECT_EQ(record.getMenuShowValue(f.mode, 0), f.menuValue);
        EXPECT_EQ(record.getMenuShowValue(f.mode, 1), -1);
        EXPECT_EQ(record.getPrepareShowValue(f.mode, 0), f.prepare0);
        EXPECT_EQ(record.getPrepareShowValue(f.mode, 1), f.prepare1);
        EXPECT_EQ(record.getPrepareShowValue(f.mode, 2), -1);
        EXPECT_EQ(record.getPrepareShowValue(f.mode, -1), -1);

        // Only this mode's bit open, then every bit but this one.
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = 1 << f.mode;
        EXPECT_EQ(SMS_Charge::isModeOpen_any_snake(), f.snake);
        EXPECT_EQ(SMS_Charge::isModeOpen_any_fruit(), f.fruit);
        EXPECT_EQ(SMS_Charge::isModeOpen_any_pair(), f.pair);
        EXPECT_FALSE(SMS_Charge::isModeOpen_all());
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = 0x7FFFFFFF & ~(1 << f.mode);
        EXPECT_EQ(SMS_Charge::isModeOpen_all(), f.mode > 13);
    }
    for (int mode : {-1, 18, 31, 1000}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        EXPECT_FALSE(G_RoundStart::isLevelMode(mode));
        EXPECT_EQ(record.getMenuShowValue(mode, 0), -1);
        EXPECT_EQ(record.getPrepareShowValue(mode, 1), -1);
    }
    // Bits past the modes count for no family.
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = static_cast<int>(0xFFFC0000u);
    EXPECT_FALSE(SMS_Charge::isModeOpen_any_snake());
    EXPECT_FALSE(SMS_Charge::isModeOpen_any_fruit());
    EXPECT_FALSE(SMS_Charge::isModeOpen_any_pair());
}

TEST_F(ModeFactsTest, OnlyThePlantGameAndIdsPastTheModesRefuseARoundStart) {
    for (int mode = -2; mode < 20; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        // Without a page door every accepted mode ends at the missing page, after the refusals.
        const int result = G_RoundStart::start(mode, 0);
        const bool refused = mode < 0 || mode > 17 || mode == 14;
        EXPECT_EQ(result, refused ? G_Doors::START_REFUSED : G_Doors::START_NO_PAGE);
    }
}

}  // namespace
