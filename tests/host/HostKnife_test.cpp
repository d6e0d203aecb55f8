// A knife round played by a host input script on the shipped set, asserted on the printed lines
// and the saved mode record: mode 9 started from the head menu, stages 0 and 1 cleared by left
// throws (each stage reward claimed and closed), stage 2 failed by a right throw into a knife
// thrown from the left 72 frames earlier (half a turn at 2.5 degrees a frame, whichever way the
// target spins), the revive given up, then the statistics and the reward tapped through, and the
// page leaving to the pre-game page.
//
// Taps that land where nothing takes them are harmless by design of the script: a throw tap on a
// popup's backdrop does nothing, and taps on the popups' buttons (x = 512) fall in the knife
// page's middle band, where no knife is thrown.
#include <gtest/gtest.h>
#include <jni.h>

#include "eng/Files.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDMode.h"
#include "host/RoundScript.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {
void (*volatile g_entry)(JNIEnv*) = &eng_app_init;
using namespace hostround;
}  // namespace

TEST(HostKnifeTest, TwoStagesClearedThenAFailGivenUpAndTheResultsTappedThrough) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    s.add(320, "start 9");                          // the head menu is up from frame 307
    s.every(360, 1200, 18, "tap 200 288");          // left throws, 45 degrees apart
    // The stage rewards: claim (512, 200), the toast's close (512, 160), close (512, 110).
    for (int f = 400; f < 1000; f += 15) {
        s.add(f, "tap 512 200");
        s.add(f + 5, "tap 512 160");
        s.add(f + 10, "tap 512 110");
    }
    s.every(1062, 1117, 18, "tap 824 288");         // right throws in stage 2: into a left knife
    s.every(1150, 1260, 20, "tap 512 80");          // give up, once it has grown in
    s.add(1270, "ad 1");                            // the statistics' interstitial ends
    s.add(1290, "tap 512 120");                     // continue
    s.add(1300, "tap 512 120");
    s.add(1340, "ad 3");                            // the reward's interstitial ends
    s.every(1400, 1480, 20, "tap 512 220");         // claim, once it has popped in
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    const HostRun r = run(dir, s.text(), 1600);
    ASSERT_EQ(r.code, 0) << r.out;

    EXPECT_EQ(hosttest::Timeline(r.out).after("screen UI_GKnife", 320), 13) << r.out;   // after the start verb
    EXPECT_EQ(count(r.out, "run state 14 at frame"), 2);   // stages 0 and 1, nothing more
    EXPECT_EQ(count(r.out, "screen Pop_PassRwd at frame"), 2);
    EXPECT_EQ(count(r.out, "run state 7 at frame"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_Revive at frame"), 1);
    EXPECT_EQ(count(r.out, "run state 9 at frame"), 0);    // never revived
    EXPECT_EQ(count(r.out, "run state 2 at frame"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_OverStatistics at frame"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_OverReward at frame"), 1);
    EXPECT_EQ(count(r.out, "run state 12 at frame"), 1);
    // The way back: the pre-game page, or its role's report while it is not in this build.
    EXPECT_TRUE(leftToPrepare(r.out));
    // The order of the round's end.
    const size_t fail = r.out.find("run state 7 at frame");
    const size_t stats = r.out.find("screen Pop_OverStatistics at frame");
    const size_t done = r.out.find("run state 12 at frame");
    EXPECT_TRUE(fail < stats && stats < done);

    // The play in the saved mode record: one round, lost (no win, no stage recorded), a score and
    // a round time; the round achievements once.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDMode* rec = Y_Arcade::G_GD::getShared()->getMode();
    rec->load();
    EXPECT_EQ(rec->getValue(9, Y_Arcade::G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(rec->getValue(9, Y_Arcade::G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(rec->getValue(9, Y_Arcade::G_GDMode::VALUE_STAGE_LAST), 0);
    // 7 + 8 knives at 1 point and the knife of stage 2 that stuck, fruits at 5.
    EXPECT_GE(rec->getValue(9, Y_Arcade::G_GDMode::VALUE_SCORE_LAST), 15);
    EXPECT_GE(rec->getValue(9, Y_Arcade::G_GDMode::VALUE_TIME_LAST), 10);
    Y_Arcade::G_GDAchi* achi = Y_Arcade::G_GD::getShared()->getAchi();
    achi->load();
    for (int id : {Y_Arcade::ACHI_ROUND_0, Y_Arcade::ACHI_ROUND_1, Y_Arcade::ACHI_ROUND_2})
        EXPECT_EQ(achi->getValue(id), 1) << id;
}
