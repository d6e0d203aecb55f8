// A sword round played through the host as a player reaches and plays it: boot to the head menu,
// bring the sword card into view, unlock it with its ad, open its pre-game page and tap start; in
// the round, steer with the joystick, press the speed button once and strike with the attack
// button; left standing, the hero is struck, the revive offer runs out, the rank banner and the
// statistics follow, then the reward popup and the way back to the pre-game page. Asserted on the
// printed screens and run states and on the saved "gd_mode.sav".
#include <gtest/gtest.h>
#include <jni.h>

#include <cmath>
#include <sstream>
#include <string>

#include "HostRun.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDMode.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GDMode;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

using hosttest::count;

std::string roundScript() {
    std::ostringstream s;
    // The head menu: the list dragged to the sword card, the card unlocked by its ad and opened;
    // on the pre-game page, its start button.
    s << "320 down 1 600 300\n321 move 1 450 300\n322 move 1 300 300\n323 up 1 300 300\n"
      << "330 tap 942 118\n340 ad 11\n350 tap 942 118\n380 tap 512 80\n";
    // The joystick (centre 200, 150) held and swept round for 4 s, the speed button once, the
    // attack button every 0.8 s; then the stick let go.
    s << "450 down 0 260 150\n";
    for (int i = 1; i < 40; ++i) {
        const double a = i * 0.3;
        s << 450 + i * 10 << " move 0 " << std::lround(200 + 100 * std::cos(a)) << " "
          << std::lround(150 + 100 * std::sin(a)) << "\n";
    }
    s << "460 tap 780 80\n";
    for (int f = 470; f < 860; f += 40) s << f << " tap 900 110\n";
    s << "860 up 0 300 150\n";
    // The statistics' interstitial answered, continue, the reward's interstitial answered, the
    // reward ad tapped and earned.
    s << "1300 ad 1\n1305 tap 512 120\n1360 ad 3\n1370 tap 512 120\n1380 ad 3\n";
    return s.str();
}

}  // namespace

TEST(HostSwordTest, ARoundFromThePreGamePageToTheStatisticsAndBack) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, roundScript(), 1600, code);
    ASSERT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.after("screen UI_Prepare", 350), 13) << out;   // after the card's second tap
    EXPECT_EQ(when.after("screen UI_GSword", 380), 13);           // after the start button's
    // Struck once the stick is let go; the offer runs out unanswered: a lost round.
    EXPECT_EQ(when.since("screen UI_GSword", "run state 7"), 192);
    EXPECT_EQ(when.since("run state 7", "screen Pop_Revive"), 0);
    EXPECT_EQ(when.since("screen Pop_Revive", "run state 8"), 1);
    EXPECT_EQ(when.since("run state 8", "run state 2"), 512);   // the offer left to run out
    EXPECT_EQ(when.since("run state 2", "screen Pop_Rank"), 12);
    EXPECT_EQ(when.since("screen Pop_Rank", "run state 3"), 1);
    EXPECT_EQ(when.since("run state 3", "screen Pop_OverStatistics"), 174);
    EXPECT_EQ(when.after("screen Pop_OverReward", 1305), 13);   // after the statistics' continue
    EXPECT_EQ(when.after("run state 12", 1380), 1);             // the reward ad earned
    EXPECT_EQ(when.since("run state 12", "screen UI_Prepare"), 85);   // the pre-game page enters
    EXPECT_EQ(when.since("run state 12", "run state 0"), 86);         // and the sword page has left
    EXPECT_EQ(count(out, "screen Pop_OverStatistics at frame"), 1);
    EXPECT_EQ(count(out, "screen UI_Prepare at frame"), 2);

    hosttest::savedBase(dir);   // points the writable path at dir/w
    G_GDMode* mode = Y_Arcade::G_GD::getShared()->getMode();
    mode->load();
    EXPECT_EQ(mode->getValue(4, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(mode->getValue(4, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(mode->getValue(4, G_GDMode::VALUE_STAGE_LAST), 0);
    EXPECT_GT(mode->getValue(4, G_GDMode::VALUE_SCORE_LAST), 0);
    EXPECT_EQ(mode->getValue(4, G_GDMode::VALUE_TIME_LAST), 3);   // struck 3 s after the start
}
