// The first virus stage played through the host by an input script on the shipped set, the way a
// player plays it: the stage started, its tutorial paged through, the snake steered with the
// joystick to eat until it is long and then driven into the virus until the stage clears; the
// statistics' interstitial answered and continued; back on the level selection, which pays the
// cleared stage's gold; its popups closed and the next stage started, now without the tutorial.
// Asserted on the printed screens and run states and on the saved records.
//
// Every update the head is inside the virus takes one value off it and one segment off the snake,
// and a snake at its minimum length dies of the next hit. Stage 0's virus holds 20, so the route
// eats up to 24 segments (the rivals and the border avoided) before it turns into the virus, and
// the snake comes out of it with 6. Frames are the same in every run, so the route is a fixed list
// of joystick headings.
#include <gtest/gtest.h>
#include <jni.h>

#include <sstream>
#include <string>

#include "RoundScript.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "host/HostRun.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GDMode;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The joystick is held down at (300, 300); each heading drags it 100 points that way.
struct Heading {
    const char* name;
    int x, y;
};
constexpr Heading kHeadings[] = {{"E", 400, 300}, {"NE", 371, 371}, {"N", 300, 400}, {"NW", 229, 371},
                                 {"W", 200, 300}, {"SW", 229, 229}, {"S", 300, 200}, {"SE", 371, 229}};

// "frame heading" pairs: where the joystick is dragged and from which frame. Up to frame 953 the
// snake eats; at 969, 24 segments long and below the virus (which sits at the world's centre), it
// turns north on a line 56 points left of the centre and runs into it.
constexpr const char* kRoute =
    "521 E 537 S 545 SE 553 S 561 W 569 SW 577 W 593 SW 601 S 609 E 617 SW 641 S 649 N 657 NE 665 E "
    "673 S 681 SE 697 SW 705 NW 713 E 729 SE 737 N 745 SW 753 SE 761 W 777 N 785 NE 809 N 825 E 833 NE "
    "849 E 857 SE 865 E 873 SE 889 W 897 SE 905 S 913 SW 921 W 945 N 953 E 969 N";

void addRoute(hostround::Script& s) {
    std::istringstream in(kRoute);
    int frame;
    std::string name;
    while (in >> frame >> name) {
        for (const Heading& h : kHeadings)
            if (name == h.name) s.add(frame, "move 1 " + std::to_string(h.x) + " " + std::to_string(h.y));
    }
}

G_GDMode* savedModes(const eng::testing::TempDir& dir) {
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    G_GDMode* record = Y_Arcade::G_GD::getShared()->getMode();
    record->load();
    return record;
}

TEST(HostVirusTest, TheFirstVirusStageIsClearedByTheJoystickAndItsStageAdvances) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    hostround::Script s;
    s.add(320, "start 1 0");
    for (int f : {400, 450, 500}) s.tap(f, 840, 80);   // the tutorial's three pages
    s.add(520, "down 1 300 300");
    addRoute(s);
    s.add(1095, "up 1 300 400");
    s.add(1158, "ad 1");        // the statistics' interstitial ends
    s.tap(1178, 512, 120);      // continue
    s.tap(1228, 392, 128);      // closes the stage reward; the level-cleared popup follows
    s.tap(1258, 392, 128);      // closes it
    s.tap(1298, 326, 388);      // the next level: stage 1
    const hostround::HostRun r = hostround::run(dir, s.text(), 1328);
    ASSERT_EQ(r.code, 0) << r.out;

    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after("screen UI_GSnake", 320), 13) << r.out;            // after the start verb
    EXPECT_EQ(when.since("screen UI_GSnake", "screen Pop_TeachVirus"), 0);   // stage 0 never won yet
    // Cleared once the last virus has played its hit clip and its burst: the won round is booked at
    // once (no rank banner in the virus mode).
    EXPECT_EQ(when.since("screen UI_GSnake", "run state 6"), 785);
    EXPECT_EQ(when.since("run state 6", "screen Pop_OverStatistics"), 0);
    EXPECT_EQ(hostround::count(r.out, "run state 7"), 0);   // no death on the way
    EXPECT_EQ(hostround::count(r.out, "screen Pop_Rank"), 0);
    // A level mode's statistics lead straight back to the level selection, which pays the cleared
    // stage's reward.
    EXPECT_EQ(when.after("run state 12", 1178), 1);   // the statistics' continue
    EXPECT_EQ(hostround::count(r.out, "screen Pop_OverReward"), 0);
    // The page takes the 12 once the statistics have gone, and leaves at once (its scene file has no
    // exit clip). The world's last step in that frame finds the virus layer still empty and writes
    // 6 again; nothing reads it on the level selection, and the next start resets it.
    const int levels = when.frame("screen UI_SelectLv");
    EXPECT_EQ(when.since("run state 12", "screen UI_SelectLv"), 12) << r.out;
    EXPECT_EQ(when.after("run state 6", levels), 1);
    EXPECT_EQ(when.after("screen Pop_LvRwd", levels), 13);
    EXPECT_EQ(hostround::count(r.out, "screen Pop_OverStatistics"), 1);   // booked once
    EXPECT_EQ(when.after("screen Pop_LvNext", 1228), 13);   // once the stage reward is closed
    // The next stage starts from the level selection; with stage 0 won, no tutorial opens.
    EXPECT_EQ(when.after("run state 0", 1298), 1);   // the next level's tap
    EXPECT_EQ(when.after("screen UI_GSnake", 1298), 13);
    EXPECT_EQ(hostround::count(r.out, "screen Pop_TeachVirus"), 1);

    // The saves: mode 1 played and won once, its stage advanced to 1, and stage 0's reward taken.
    G_GDMode* record = savedModes(dir);
    EXPECT_EQ(record->getValue(1, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(record->getValue(1, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(record->getValue(1, G_GDMode::VALUE_STAGE_LAST), 1);
    EXPECT_EQ(record->getValue(1, G_GDMode::VALUE_STAGE_BEST), 1);
    EXPECT_EQ(record->getValue(1, G_GDMode::VALUE_TIME_LAST), 12);   // with the last virus's hit clip and burst
    EXPECT_EQ(record->getValue(1, G_GDMode::VALUE_LVRWD_GOT), 1);
    EXPECT_EQ(record->getValue(0, G_GDMode::VALUE_PLAYS), 0);
    EXPECT_EQ(hosttest::savedBase(dir)->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300 + 100);
    // The achievements: every value the head took off, and one round ended.
    Y_Arcade::G_GDAchi* achi = Y_Arcade::G_GD::getShared()->getAchi();
    achi->load();
    EXPECT_EQ(achi->getValue(Y_Arcade::ACHI_VIRUS_0), 20);
    EXPECT_EQ(achi->getValue(Y_Arcade::ACHI_ROUND_0), 1);
}

}  // namespace
