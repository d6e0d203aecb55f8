// Fruit rounds played by host input scripts on the shipped set, from the start verb to the end of
// the round's popups and the page leaving, asserted on the printed screens and run states and on
// the saved mode and achievement records.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostApp.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

struct HostRun {
    int code = -1;
    std::string out, err;
};

HostRun runScript(const eng::testing::TempDir& dir, const std::string& script, int frames) {
    eng::testing::fixDate(2026, 1, 15);
    std::ofstream(dir.file("run.txt")) << script;
    const std::string writable = dir.file("w");
    const std::string scriptFile = dir.file("run.txt");
    const std::string frameText = std::to_string(frames);
    const char* argv[] = {"tazzle", "--writable", writable.c_str(), "--script", scriptFile.c_str(), "--frames", frameText.c_str()};
    std::ostringstream out, err;
    HostRun r;
    r.code = tazzle::HostApp::main(7, argv, TAZZLE_RES_DIR, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

bool has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

int count(const std::string& text, const std::string& start) {
    int n = 0;
    for (size_t at = text.find("\n" + start); at != std::string::npos; at = text.find("\n" + start, at + 1)) ++n;
    return n;
}

// The big-endian int at byte `at` of a saved file; -1 when the file is shorter.
int savedInt(const std::string& file, size_t at) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < at + 4) return -1;
    return int(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]));
}

// Value v of mode m in "gd_mode.sav" (version, mode count, value count, then per mode its lock
// flag and its 14 values).
int modeValue(const eng::testing::TempDir& dir, int m, int v) {
    return savedInt(dir.file("w/gd_mode.sav"), 12 + size_t(m * 15 + 1 + v) * 4);
}

// Achievement counter id in "gd_achi.sav" (version, count, then each counter and its claimed byte).
int achiValue(const eng::testing::TempDir& dir, int id) {
    return savedInt(dir.file("w/gd_achi.sav"), 8 + size_t(id) * 5);
}

// The statistics' interstitial answered, continue, the reward's interstitial answered, the reward
// ad tapped and earned (the round's gold is claimed with it), starting at frame f.
std::string popupsFrom(int f) {
    std::ostringstream s;
    s << f << " ad 1\n" << f + 5 << " tap 512 120\n" << f + 60 << " ad 3\n" << f + 70 << " tap 512 120\n"
      << f + 80 << " ad 3\n";
    return s.str();
}

constexpr int kPlays = 0, kWins = 1, kScoreLast = 2, kStageLast = 4;
constexpr int kAchiRound = 36;

}  // namespace

TEST(HostFruitTest, ATimedRoundPlayedWithSwipesEndsThroughTheStatisticsAndTheReward) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    std::ostringstream s;
    s << "320 start 6\n";
    // Forty swipes across the lower half, one a second from frame 420.
    for (int i = 0, f = 420; i < 40; ++i, f += 60) {
        const int y = 150 + (i % 4) * 60;
        s << f << " down 0 150 " << y << "\n";
        for (int k = 1; k <= 5; ++k) s << f + k << " move 0 " << 150 + 150 * k << " " << y + (k % 2 ? 20 : -20) << "\n";
        s << f + 6 << " up 0 900 " << y << "\n";
    }
    s << popupsFrom(3700);
    const HostRun r = runScript(dir, s.str(), 3900);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, "screen UI_GFruit at frame 333")) << r.out;
    // 60 s and the 1.5 s end phase, with the clock held while a cut freeze ran.
    EXPECT_TRUE(has(r.out, "run state 6 at frame 3662"));
    EXPECT_TRUE(has(r.out, "screen Pop_OverStatistics at frame 3662"));
    EXPECT_TRUE(has(r.out, "screen Pop_OverReward at frame 3718"));
    EXPECT_TRUE(has(r.out, "run state 12 at frame 3781"));
    EXPECT_TRUE(has(r.out, "run state 0 at frame 3868"));   // the reward popup gone: the page leaves
    EXPECT_EQ(count(r.out, "run state 6 at frame"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_OverStatistics at frame"), 1);
    EXPECT_EQ(modeValue(dir, 6, kPlays), 1);
    EXPECT_EQ(modeValue(dir, 6, kWins), 1);
    EXPECT_GT(modeValue(dir, 6, kScoreLast), 0);   // the swipes cut fruits
    EXPECT_EQ(modeValue(dir, 6, kStageLast), 1);
    EXPECT_EQ(achiValue(dir, kAchiRound), 1);
}

TEST(HostFruitTest, AGridRoundLeftAloneIsLostAtStageZero) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    const HostRun r = runScript(dir, "320 start 8\n" + popupsFrom(520), 700);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, "screen UI_GFruit at frame 333")) << r.out;
    // The grid world's closed and opened boxes with no figure to play: 129 updates, then lost.
    EXPECT_TRUE(has(r.out, "run state 3 at frame 463"));
    EXPECT_TRUE(has(r.out, "screen Pop_OverStatistics at frame 463"));
    EXPECT_TRUE(has(r.out, "run state 12 at frame 601"));
    EXPECT_TRUE(has(r.out, "run state 0 at frame 687"));
    // Back to the pre-game page, which this build does not have yet.
    EXPECT_EQ(count(r.out, "UI_Prepare is not in this build"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_OverStatistics at frame"), 1);
    EXPECT_EQ(modeValue(dir, 8, kPlays), 1);
    EXPECT_EQ(modeValue(dir, 8, kWins), 0);
    EXPECT_EQ(modeValue(dir, 8, kStageLast), 0);
    EXPECT_EQ(modeValue(dir, 8, kScoreLast), 0);
    EXPECT_EQ(achiValue(dir, kAchiRound), 1);
}
