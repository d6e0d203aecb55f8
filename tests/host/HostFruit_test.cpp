// Fruit rounds played by host input scripts on the shipped set, from the start verb to the end of
// the round's popups and the page leaving, asserted on the printed screens and run states and on
// the saved mode and achievement records.
#include <gtest/gtest.h>
#include <jni.h>

#include <sstream>
#include <string>

#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDMode.h"
#include "host/HostRun.h"
#include "host/Timeline.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GDMode;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

using hosttest::count;

// The mode and achievement records as saved in dir/w.
G_GDMode* savedModes(const eng::testing::TempDir& dir) {
    hosttest::savedBase(dir);   // points the writable path at dir/w
    G_GDMode* mode = Y_Arcade::G_GD::getShared()->getMode();
    mode->load();
    return mode;
}
int savedAchi(const eng::testing::TempDir& dir, int id) {
    hosttest::savedBase(dir);
    Y_Arcade::G_GDAchi* achi = Y_Arcade::G_GD::getShared()->getAchi();
    achi->load();
    return achi->getValue(id);
}

// The statistics' interstitial answered, continue, the reward's interstitial answered, the reward
// ad tapped and earned (the round's gold is claimed with it), starting at frame f.
std::string popupsFrom(int f) {
    std::ostringstream s;
    s << f << " ad 1\n" << f + 5 << " tap 512 120\n" << f + 60 << " ad 3\n" << f + 70 << " tap 512 120\n"
      << f + 80 << " ad 3\n";
    return s.str();
}


}  // namespace

TEST(HostFruitTest, ATimedRoundPlayedWithSwipesEndsThroughTheStatisticsAndTheReward) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    std::ostringstream s;
    s << "320 start 6\n";
    // Forty swipes across the lower half, one a second from frame 446 (the start effect holds the
    // round's first 26 frames).
    for (int i = 0, f = 446; i < 40; ++i, f += 60) {
        const int y = 150 + (i % 4) * 60;
        s << f << " down 0 150 " << y << "\n";
        for (int k = 1; k <= 5; ++k) s << f + k << " move 0 " << 150 + 150 * k << " " << y + (k % 2 ? 20 : -20) << "\n";
        s << f + 6 << " up 0 900 " << y << "\n";
    }
    s << popupsFrom(3726);
    int code = -1;
    const std::string out = hosttest::runHost(dir, s.str(), 3926, code);
    ASSERT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.after("screen UI_GFruit", 320), 13) << out;   // after the start verb
    // The start effect (26 frames), 60 s and the 1.5 s end phase, with the clock held while a cut
    // freeze ran.
    EXPECT_EQ(when.since("screen UI_GFruit", "run state 6"), 3355);
    EXPECT_EQ(when.since("run state 6", "screen Pop_OverStatistics"), 0);
    EXPECT_EQ(when.after("screen Pop_OverReward", 3731), 13);   // after the statistics' continue
    EXPECT_EQ(when.after("run state 12", 3806), 1);             // the reward ad earned
    EXPECT_EQ(when.since("run state 12", "run state 0"), 87);   // the reward popup gone: the page leaves
    EXPECT_EQ(when.since("run state 12", "screen UI_Prepare"), 99);   // and the pre-game page enters
    EXPECT_EQ(count(out, "run state 6 at frame"), 1);
    EXPECT_EQ(count(out, "screen Pop_OverStatistics at frame"), 1);
    G_GDMode* mode = savedModes(dir);
    EXPECT_EQ(mode->getValue(6, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(mode->getValue(6, G_GDMode::VALUE_WINS), 1);
    EXPECT_GT(mode->getValue(6, G_GDMode::VALUE_SCORE_LAST), 0);   // the swipes cut fruits
    EXPECT_EQ(mode->getValue(6, G_GDMode::VALUE_STAGE_LAST), 1);
    EXPECT_EQ(savedAchi(dir, Y_Arcade::ACHI_ROUND_0), 1);
}

TEST(HostFruitTest, AGridRoundLeftAloneIsLostAtStageZero) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, "320 start 8\n" + popupsFrom(576), 816, code);
    ASSERT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.after("screen UI_GFruit", 320), 13) << out;   // after the start verb
    // The start effect (26 updates), the closed boxes, their opening (16), the opened boxes and
    // their closing (16), then lost.
    EXPECT_EQ(when.since("screen UI_GFruit", "run state 3"), 186);
    EXPECT_EQ(when.since("run state 3", "screen Pop_OverStatistics"), 0);
    EXPECT_EQ(when.after("run state 12", 656), 1);   // the reward ad earned
    EXPECT_EQ(when.since("run state 12", "run state 0"), 86);
    EXPECT_EQ(when.since("run state 12", "screen UI_Prepare"), 98);   // back to the pre-game page
    EXPECT_EQ(count(out, "screen Pop_OverStatistics at frame"), 1);
    G_GDMode* mode = savedModes(dir);
    EXPECT_EQ(mode->getValue(8, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(mode->getValue(8, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(mode->getValue(8, G_GDMode::VALUE_STAGE_LAST), 0);
    EXPECT_EQ(mode->getValue(8, G_GDMode::VALUE_SCORE_LAST), 0);
    EXPECT_EQ(savedAchi(dir, Y_Arcade::ACHI_ROUND_0), 1);
}

TEST(HostFruitTest, AnItemOutOfStockOpensTheShop) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, "320 start 7\n400 tap 60 330\n", 450, code);   // the shield
    ASSERT_EQ(code, 0);
    EXPECT_EQ(hosttest::Timeline(out).after("screen Pop_Shop", 400), 0) << out;   // in the frame of the tap
    EXPECT_EQ(out.find("Pop_Gift is not in this build"), std::string::npos);
}
