// Spot-the-differences played through the host as a player plays it: from the head menu a round
// of level 0 starts, the tutorial leads through its steps (a wrong tap at its first step is free,
// then the areas 0, 1 and 2 are tapped at their scene positions on the pictures), the round is
// won once the last sparkle has landed and the page goes back to the level selection. The printed
// screens and run states and the saved "gd_mode.sav" prove each step.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "host/HostRun.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The first picture is centred at (272, 260) and is 460 x 380, so its origin lies at (42, 70);
// level 0 uses the areas 0-2, whose buttons are centred at (92, 130), (182, 130) and (272, 130).
// (137, 195) lies on the picture between the areas.
const char* const kLevel0 =
    "320 start 13 0\n"
    "360 tap 137 195\n"   // wrong tap at the tutorial's first step: free
    "370 tap 182 130\n"   // area 1 before area 0: the tutorial ignores it
    "380 tap 92 130\n"
    "400 tap 182 130\n"
    "420 tap 272 130\n"
    "540 ad 1\n"          // the statistics' interstitial ends
    "550 tap 512 120\n";  // continue: the round is over

// Level 1 uses the areas 2-5: on the first picture (272, 130), (362, 130), (452, 130) and
// (92, 260); the second picture's origin lies at (522, 70). The hint button is at (970, 60), the
// revive offer's gold button (ad offers are off) at (512, 180), the statistics' continue at (512, 120).
const char* const kLevel1 =
    "320 start 13 1\n"
    "360 tap 970 60\n"    // the hint: rewarded ad 13
    "370 ad 13\n"
    "380 tap 272 130\n"   // area 2 on the first picture
    "390 tap 842 130\n"   // area 3 on the second
    "400 tap 137 195\n"   // three wrong taps: -60 s
    "410 tap 657 195\n"
    "420 tap 137 195\n"
    "3400 tap 512 180\n"  // the clock ran out near frame 3330: revive for 300 gold
    "3450 tap 452 130\n"  // the last two areas
    "3460 tap 92 260\n"
    "3600 ad 1\n"
    "3620 tap 512 120\n";

std::string runHost(const eng::testing::TempDir& dir, const std::string& script, int frames) {
    int code = -1;
    const std::string out = hosttest::runHost(dir, script, frames, code);
    EXPECT_EQ(code, 0);
    return out;
}


// Value v of mode m in the saved "gd_mode.sav" (version, 16 modes, 14 values, then per mode its
// lock and its 14 values); -1 when the file is short.
int savedValue(const eng::testing::TempDir& dir, int mode, int v) {
    const std::vector<int> ints = hosttest::savedInts(dir, "gd_mode.sav");
    const size_t at = 3 + size_t(mode) * 15 + 1 + size_t(v);
    return at < ints.size() ? ints[at] : -1;
}

}  // namespace

TEST(HostDifferencesTest, LevelZeroWonWithTheTutorialThenBackToTheLevelSelection) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    const std::string out = runHost(dir, kLevel0, 700);
    const hosttest::Timeline when(out);
    const int entered = when.frame("screen UI_GDifferences");
    ASSERT_NE(entered, hosttest::Timeline::kNone) << out;
    ASSERT_GT(entered, 320) << out;   // after the start verb
    // Won only after the last sparkle (found by the tap at 420) has flown and gone: 0.1 s, the
    // flight to its marker at 500 points a second, then 1.0 s.
    const int won = when.after("run state 6", 420);
    EXPECT_GT(won, 55) << out;
    EXPECT_LT(won, 110) << out;
    // The results count as done and the page leaves to the level selection.
    EXPECT_EQ(when.frame("run state 12"), when.frame("run state 12", 420 + won + 1)) << out;
    EXPECT_NE(when.frame("run state 12"), hosttest::Timeline::kNone) << out;
    ASSERT_NE(when.after("screen UI_SelectLv", 420 + won + 1), hosttest::Timeline::kNone) << out;
    // Booked once: one play, one win, level 0 passed.
    EXPECT_EQ(savedValue(dir, 13, 0), 1);
    EXPECT_EQ(savedValue(dir, 13, 1), 1);
    EXPECT_EQ(savedValue(dir, 13, 5), 1);
}

TEST(HostDifferencesTest, LevelOneWithAHintThreeWrongTapsATimeOutAReviveAndTheWin) {
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    const std::string out = runHost(dir, kLevel1, 3700);
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 2 id 13 waits for 'ad N'")) << out;
    EXPECT_TRUE(hosttest::has(out, "sdk: ad 13 answers kind 2 id 13"));
    // 120 s less 60 s of wrong taps: the revive is offered about 60 s of frames after the start.
    const hosttest::Timeline when(out);
    const int offered = when.since("screen UI_GDifferences", "run state 7");
    EXPECT_GT(offered, 2950) << out;
    EXPECT_LT(offered, 3050) << out;
    const int revive = when.frame("screen Pop_Revive");
    EXPECT_NE(revive, hosttest::Timeline::kNone);
    EXPECT_GE(revive, when.frame("run state 7"));
    const int revived = when.after("run state 9", 3400);   // after the revive's tap
    EXPECT_GT(revived, 0) << out;
    EXPECT_LT(revived, 10);
    EXPECT_EQ(when.frame("run state 9"), 3400 + revived);   // the first revive
    const int won = when.frame("run state 6");
    EXPECT_GT(won, 3460) << out;                            // after the last area's tap
    EXPECT_NE(won, hosttest::Timeline::kNone);
    EXPECT_GT(when.frame("run state 12"), won);
    EXPECT_NE(when.frame("run state 12"), hosttest::Timeline::kNone);
    EXPECT_NE(out.find("screen UI_SelectLv at frame"), std::string::npos);
    // One play, one win, level 1 passed.
    EXPECT_EQ(savedValue(dir, 13, 0), 1);
    EXPECT_EQ(savedValue(dir, 13, 1), 1);
    EXPECT_EQ(savedValue(dir, 13, 5), 2) << out;
}
