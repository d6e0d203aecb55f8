// A pair round played by taps in a host input script on the shipped set, asserted on the printed
// lines and the saved mode record: mode 11 started from the head menu; stage 0 (2 x 4 tiles) is
// cleared by tapping pairs of tiles at their places on screen, its reward claimed and closed;
// stage 1 runs out of time, the revive is given up, and the statistics and the reward are tapped
// through to the way back.
//
// The tiles' places come from the board: it stands at (562, 278) once it plays and puts tile
// (row r, column c) of a rows x cols stage at (c * 72 - (cols - 1) * 36, r * 72 - (rows - 1) * 36)
// from there. The script taps every two tiles of the stage in turn, four times over, so it clears
// the stage whatever the deal: a pair that matches goes, one that does not leaves its second tile
// selected for the next tap to judge; taps on tiles already gone, or on the reward popup's
// backdrop once the stage is cleared, do nothing.
#include <gtest/gtest.h>
#include <jni.h>

#include "eng/Files.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDMode.h"
#include "host/RoundScript.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {
void (*volatile g_entry)(JNIEnv*) = &eng_app_init;
using namespace hostround;

constexpr int kBoardX = 562, kBoardY = 278, kCell = 72;

struct Point {
    int x, y;
};

Point tileAt(int row, int col, int rows, int cols) {
    return {kBoardX + col * kCell - (cols - 1) * kCell / 2, kBoardY + row * kCell - (rows - 1) * kCell / 2};
}

}  // namespace

TEST(HostPairTest, AStageClearedByTapsThenTheClockRunsOutAndTheResultsAreTappedThrough) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    s.add(320, "start 11");   // the head menu is up from frame 307; stage 0 from the new record
    std::vector<Point> tiles;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) tiles.push_back(tileAt(r, c, 2, 4));
    int f = 350;
    for (int pass = 0; pass < 4; ++pass) {
        for (size_t i = 0; i < tiles.size(); ++i) {
            for (size_t j = i + 1; j < tiles.size(); ++j) {
                s.tap(f, tiles[i].x, tiles[i].y);
                s.tap(f + 2, tiles[j].x, tiles[j].y);
                f += 4;
            }
        }
    }
    // The stage reward: claim (512, 200), the toast's close (512, 160), close (512, 110); none of
    // them lies on a tile of stage 1 (2 x 6, y from 206 up).
    for (int g = f + 20; g < f + 300; g += 15) {
        s.tap(g, 512, 200);
        s.tap(g + 5, 512, 160);
        s.tap(g + 10, 512, 110);
    }
    // Stage 1's 60 s run out: give up once the button has grown in, then the results.
    s.every(3950, 4070, 20, "tap 512 80");
    s.add(4100, "ad 1");   // the statistics' interstitial ends
    s.tap(4120, 512, 120);  // continue
    s.tap(4130, 512, 120);
    s.add(4170, "ad 3");   // the reward's interstitial ends
    s.every(4230, 4320, 20, "tap 512 220");   // claim
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    const HostRun r = run(dir, s.text(), 4400);
    ASSERT_EQ(r.code, 0) << r.out;

    EXPECT_EQ(hosttest::Timeline(r.out).after("screen UI_GPair", 320), 13) << r.out;   // after the start verb
    EXPECT_EQ(count(r.out, "screen Pop_PassRwd at frame"), 1);
    EXPECT_EQ(count(r.out, "run state 14 at frame"), 1);
    EXPECT_EQ(count(r.out, "run state 7 at frame"), 1);
    EXPECT_EQ(count(r.out, "run state 9 at frame"), 0);
    EXPECT_EQ(count(r.out, "run state 2 at frame"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_OverStatistics at frame"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_OverReward at frame"), 1);
    EXPECT_EQ(count(r.out, "run state 12 at frame"), 1);
    EXPECT_TRUE(leftToPrepare(r.out));
    // Stage 0 passed within the taps, before any time could run out.
    const size_t passed = r.out.find("run state 14 at frame");
    const size_t timeOut = r.out.find("run state 7 at frame");
    EXPECT_LT(passed, timeOut);

    // The saved mode record: one round played, lost in stage 1, which the passed stage recorded.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDMode* rec = Y_Arcade::G_GD::getShared()->getMode();
    rec->load();
    EXPECT_EQ(rec->getValue(11, Y_Arcade::G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(rec->getValue(11, Y_Arcade::G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(rec->getValue(11, Y_Arcade::G_GDMode::VALUE_STAGE_LAST), 1);
    EXPECT_EQ(rec->getValue(11, Y_Arcade::G_GDMode::VALUE_TIME_LAST), 60);
}
