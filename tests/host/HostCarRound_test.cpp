// A car round played through the host as a player does it: boot to the head menu, start the car
// mode, steer with the joystick (a press up and to the right of its centre, dragged further, then
// let go: the car drives on), hold the sprint button, pause (the pause popup's interstitial is
// answered), resume, pause again and leave to the pre-game page. The printed screens, run states
// and the saved mode record prove each step: leaving through the pause books no round.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "HostRun.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The head menu is shown from frame 307. On the car page the joystick's centre is (200, 150), the
// sprint button sits at (880, 130) and the pause button at (990, 540); on the pause popup resume
// is at (512, 330) and leave at (512, 250).
const char* const kScript =
    "320 start 12\n"
    "360 down 1 300 400\n361 move 1 400 450\n380 up 1 400 450\n"   // steer
    "390 down 2 880 130\n420 up 2 880 130\n"                       // sprint
    "440 tap 990 540\n"                                            // pause
    "460 ad 1\n"                                                   // its interstitial
    "480 tap 512 330\n"                                            // resume
    "520 tap 990 540\n"                                            // pause again
    "540 ad 1\n"
    "560 tap 512 250\n";                                           // leave to the pre-game page

}  // namespace

TEST(HostCarRoundTest, DrivesSprintsPausesAndLeavesToThePreGamePage) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, kScript, 700, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.since("screen UI_Menu", "boot phase 4"), 14) << out;
    const std::vector<hosttest::Timeline::Step> road = {
        {"screen UI_GCar", 320, 13},   // after the start verb
        {"screen Pop_Pause", 440, 0},
        {"sdk: ad request kind 1 id 1 waits for 'ad N'"},
        {"sdk: ad 1 answers kind 1 id 1"},
        {"screen Pop_Pause", 520, 0},
        {"sdk: ad request kind 1 id 1 waits for 'ad N'"},
        {"sdk: ad 1 answers kind 1 id 1"},
        {"run state 11", 560, 1},
        {"run state 0", 560, 14},   // taken once the pause popup has gone
        {"screen UI_Prepare", 560, 26},
    };
    EXPECT_EQ(when.offRoad(out, road), "") << out;
    EXPECT_EQ(out.find("has no in-game page"), std::string::npos);
    EXPECT_EQ(out.find("run state 11"), out.rfind("run state 11"));
    EXPECT_EQ(out.find("screen Pop_OverStatistics"), std::string::npos);
    // The mode record: the round was left, not ended: no play, win, score or time booked.
    const std::vector<int> mode = hosttest::savedInts(dir, "gd_mode.sav");
    ASSERT_EQ(mode.size(), 243u);
    EXPECT_EQ(mode[0], 2);
    EXPECT_EQ(mode[3 + 12 * 15], 1);   // still locked: the start verb does not open a mode
    const int car = 3 + 12 * 15;
    for (int v = 0; v < 14; ++v) EXPECT_EQ(mode[car + 1 + v], v == 11 ? -1 : 0) << "value " << v;   // 11: no shortest time yet
}
