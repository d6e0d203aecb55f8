// Snake rounds played through the host by input scripts on the shipped set, the way a player
// plays them: the round started, the joystick dragged, the boost held, the popups of the round's
// end tapped and their ads answered; asserted on the printed screens and run states and on the
// saved mode record.
//
// The mode table gives a snake round three minutes. So that a script reaches the time-up in a
// few seconds, the test registers one verb of its own:
//   limit MODE SECONDS   the round time of the mode's table row
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "framework/data/G_GC.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/ModeData.h"
#include "host/HostRun.h"
#include "host/RoundScript.h"
#include "host/TestVerbs.h"
#include "host/Timeline.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GDMode;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

void registerLimitVerb() {
    hosttest::registerTestVerb("limit", "MODE SECONDS", [](const hosttest::VerbArgs& a) {
        auto* row = static_cast<Y_Arcade::ModeData*>(Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_MODE, a.numbers[0]));
        if (row) row->timeLimit = a.numbers[1];
    });
}

using hostround::count;
using hostround::has;
using hostround::HostRun;

// The script with the limit verb, run for frameCnt frames.
HostRun runScript(const eng::testing::TempDir& dir, const std::string& script, int frameCnt) {
    registerLimitVerb();
    return hostround::run(dir, script, frameCnt);
}

using hosttest::savedModes;

}  // namespace

TEST(HostSnakeRoundsTest, ATimedRoundRunsOutAndItsResultPopupsLeadBackToTheEntryPage) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    const HostRun r = runScript(dir,
                                "300 limit 0 6\n"
                                "320 start 0\n"
                                "360 down 1 300 250\n"     // the joystick: up and to the right
                                "380 move 1 360 320\n"
                                "420 move 1 240 330\n"     // then up and to the left
                                "440 down 2 930 100\n"     // boost held
                                "520 up 2 930 100\n"
                                "600 move 1 260 200\n"     // down and to the left
                                "640 up 1 260 200\n"
                                "850 ad 1\n"               // the statistics' interstitial ends
                                "870 tap 512 120\n"        // continue: the reward
                                "930 ad 1\n"               // the reward's interstitial ends
                                "1030 tap 512 220\n",      // claim
                                1200);
    ASSERT_EQ(r.code, 0) << r.err;
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after("screen UI_GSnake", 320), 13) << r.out;   // after the start verb
    // Six seconds after the entry the time is up: the rank banner, then the won round's statistics.
    EXPECT_EQ(when.since("screen UI_GSnake", "run state 5"), 303);
    EXPECT_EQ(when.run("run state 5", 3), "run state 5 +0\nscreen Pop_Rank +0\nrun state 6 +1\n");
    EXPECT_EQ(when.since("run state 6", "screen Pop_OverStatistics"), 174);
    EXPECT_EQ(when.after("screen Pop_OverReward", 870), 13);   // after the statistics' continue
    EXPECT_EQ(when.after("run state 12", 1030), 1);            // the claim
    // The claim leads back to the pre-game page once the coins have flown.
    EXPECT_EQ(when.since("run state 12", "screen UI_Prepare"), 57) << r.out;
    EXPECT_EQ(count(r.out, "run state 7"), 0);   // no death on the way
    EXPECT_EQ(count(r.out, "screen Pop_OverStatistics"), 1);
    // The saved mode record: one round played and won, its score, kills and time.
    G_GDMode* record = savedModes(dir);
    EXPECT_EQ(record->getValue(0, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(record->getValue(0, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(record->getValue(0, G_GDMode::VALUE_TIME_LAST), 6);
    EXPECT_GT(record->getValue(0, G_GDMode::VALUE_SCORE_LAST), 0);
    EXPECT_EQ(record->getValue(0, G_GDMode::VALUE_KILLS_LAST), 0);
}

TEST(HostSnakeRoundsTest, ADeathIsRevivedByAnAdAndTheRoundGoesOn) {
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    const HostRun r = runScript(dir,
                                "320 start 0\n"
                                "360 down 1 300 250\n"
                                "380 move 1 360 320\n"
                                "420 move 1 240 330\n"
                                "440 down 2 930 100\n"
                                "520 up 2 930 100\n"
                                "600 move 1 260 200\n"
                                "700 move 1 380 260\n"
                                "800 up 1 380 260\n"
                                "760 tap 512 180\n"       // the first offer: revived for the purse's 300
                                "1060 tap 512 180\n"      // the second offer costs 500: its ad
                                "1080 ad 2\n"             // earned
                                "1120 tap 512 120\n",     // closes the reward display
                                1400);
    ASSERT_EQ(r.code, 0) << r.err;
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after("screen UI_GSnake", 320), 13) << r.out;   // after the start verb
    // The first death (the snake steered into the border) and its revive for gold: 7 -> 8 -> 9 -> 0.
    const int death = when.frame("run state 7");
    EXPECT_EQ(when.since("screen UI_GSnake", "run state 7"), 389);
    EXPECT_EQ(when.after("screen Pop_Revive", death), 0);
    EXPECT_EQ(when.after("run state 8", death), 1);
    EXPECT_EQ(when.after("run state 9", 760), 1);    // after the revive's tap
    EXPECT_EQ(when.after("run state 0", 760), 14);
    // The second death: the offer's ad is asked, answered with 'ad 2', and the round goes on.
    const int again = when.frame("run state 0", 760), death2 = when.frame("run state 7", again);
    EXPECT_EQ(death2 - again, 152);
    EXPECT_EQ(when.after("run state 8", death2), 1);
    EXPECT_TRUE(has(r.out, "sdk: ad request kind 2 id 2 waits for 'ad N'"));
    EXPECT_TRUE(has(r.out, "sdk: ad 2 answers kind 2 id 2"));
    EXPECT_EQ(when.after("run state 9", 1080), 1);    // after the ad's answer
    EXPECT_EQ(when.after("run state 0", 1120), 14);   // once the reward display is closed
    EXPECT_EQ(when.after("run state 7", 1134), 159);  // played on until the next death
    EXPECT_EQ(count(r.out, "run state 2 at frame"), 0);   // never lost
    EXPECT_EQ(count(r.out, "screen Pop_OverStatistics"), 0);
}
