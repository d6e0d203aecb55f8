// The tour of the knife, pair and spot-the-differences modes, played through the host as a player
// does it: boot, the online-time rewards closed, the mode's card (unlocked by its ad where it is
// locked), the pre-game page or the level selection, a round to its end with one revive where the
// game offers it, the end popups with their interstitials answered, the way back and on to the
// head menu, whose achievements tab answers. Each tour is played twice, in two folders, with the
// same log and byte-identical saves.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tour.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GDMode;
using namespace tour;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// A stage reward popup tapped through from frame `from` to `to`: claim, the toast's close, close
// (HostKnife's and HostPair's taps; between rewards they land where nothing takes them).
void stageRewards(Script& s, int from, int to) {
    for (int f = from; f < to; f += 15) {
        s.tap(f, 512, 200);
        s.tap(f + 5, 512, 160);
        s.tap(f + 10, 512, 110);
    }
}

// The places of a rows x cols pair board's tiles: tile (r, c) at (562 + 72 c - 36 (cols - 1),
// 278 + 72 r - 36 (rows - 1)), the board standing at (562, 278) once it plays.
std::vector<std::pair<int, int>> tilesOf(int rows, int cols) {
    std::vector<std::pair<int, int>> tiles;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) tiles.push_back({562 + 72 * c - 36 * (cols - 1), 278 + 72 * r - 36 * (rows - 1)});
    return tiles;
}

// Taps every two tiles in turn, `gap` frames between the two and `gap` before the next pair, from
// frame f until `stop`: a pair that matches goes, one that does not leaves its second tile
// selected for the next tap to judge; taps on tiles already gone do nothing. Returns the frame
// after the last tap.
int tapEveryPair(Script& s, const std::vector<std::pair<int, int>>& tiles, int f, int gap, int stop) {
    while (f < stop)
        for (size_t i = 0; i < tiles.size(); ++i)
            for (size_t j = i + 1; j < tiles.size() && f < stop; ++j, f += 2 * gap) {
                s.tap(f, tiles[i].first, tiles[i].second);
                s.tap(f + gap, tiles[j].first, tiles[j].second);
            }
    return f;
}

}  // namespace

// The knife card is unlocked by its ad; stages 0 and 1 are cleared by left throws (each stage
// reward claimed), stage 2 fails on a right throw into a left knife (HostKnife's throws); the
// offer revives for gold; a left knife and a right one 72 frames later fail it again, and that
// offer is given up; the statistics and the reward lead back to the pre-game page.
TEST(TourCasualTest, Mode9KnifeUnlockedByItsAdTwoStagesClearedRevivedOnceAndLost) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    openCard(s, 9, Unlock::Ad);
    s.every(458, 1298, 18, "tap 200 288");   // left throws, 45 degrees apart
    stageRewards(s, 498, 1098);
    s.every(1160, 1215, 18, "tap 824 288");   // right throws in stage 2: into a left knife
    reviveForGold(s, 1250);
    s.tap(1280, 200, 288);
    s.tap(1352, 824, 288);   // half a turn later, into it
    giveUp(s, 1509);
    statisticsAndReward(s, 1522);
    prepareBack(s, 1842);
    const int frames = atTheHeadMenu(s, 1842, false);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(screens(r.out),
              (std::vector<std::string>{"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event", "UI_Prepare", "UI_GKnife",
                                        "Pop_PassRwd", "Pop_PassRwdShow", "Pop_PassRwd", "Pop_PassRwdShow", "Pop_Revive",
                                        "Pop_Revive", "Pop_OverStatistics", "Pop_OverReward", "UI_Prepare", "UI_Menu",
                                        "UI_Mode", "UI_Achi"}))
        << r.out;
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, 14, 0, 14, 0, 7, 8, 9, 0, 7, 8, 2, 12, 0})) << r.out;
    EXPECT_EQ(hosttest::Timeline(r.out).after("screen Pop_OverStatistics", 1509), 13) << r.out;   // after the give-up
    EXPECT_TRUE(hosttest::has(r.out, "sdk: ad 11 answers kind 2 id 11"));
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    EXPECT_EQ(saved.plays(), 1);
    const int gold = saved.gold();
    EXPECT_FALSE(saved.locked(9));
    EXPECT_EQ(saved.value(9, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(saved.value(9, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(saved.value(9, G_GDMode::VALUE_STAGE_LAST), 0);
    // 7 + 8 knives at 1 point and the knives that stuck in stage 2, fruits at 5.
    EXPECT_GE(saved.value(9, G_GDMode::VALUE_SCORE_LAST), 15);
    // The purse: 300, less the revive's 300, plus 30 for each stage reward claimed and the round's
    // reward (at least 1, at most 200).
    EXPECT_GE(gold, 2 * 30 + 1);
    EXPECT_LE(gold, 2 * 30 + 200);
}

// The pair levels' card (the alternative lock badge) is unlocked by its ad; stage 0 (2 x 4 tiles)
// is cleared by tapping every two tiles in turn (HostPair's taps) and its reward tapped through;
// stage 1's clock runs out, the offer revives for gold (the clock starts again), runs out once more
// and is given up; the statistics and the reward lead back to the pre-game page. Back on the head
// menu more than 120 s after they were closed, the online-time rewards open again and are closed.
TEST(TourCasualTest, Mode11PairLevelsUnlockedByItsAdAStageClearedRevivedOnceAndLost) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    openCard(s, 11, Unlock::Ad);
    // Four times over every pair of stage 0's 2 x 4 tiles (HostPair's taps).
    const int f = tapEveryPair(s, tilesOf(2, 4), 451, 2, 451 + 4 * 28 * 4);
    stageRewards(s, f + 20, f + 300);
    reviveForGold(s, 4027);
    giveUp(s, 7158);
    statisticsAndReward(s, 7171);
    prepareBack(s, 7491);
    const int frames = atTheHeadMenu(s, 7491, true, true);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(screens(r.out),
              (std::vector<std::string>{"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event", "UI_Prepare", "UI_GPair",
                                        "Pop_PassRwd", "Pop_PassRwdShow", "Pop_Revive", "Pop_Revive",
                                        "Pop_OverStatistics", "Pop_OverReward", "UI_Prepare", "UI_Menu", "UI_Mode",
                                        "Pop_Lucky", "Pop_Event", "UI_Achi"}))
        << r.out;
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, 14, 0, 7, 8, 9, 0, 7, 8, 2, 12, 0})) << r.out;
    EXPECT_EQ(hosttest::Timeline(r.out).after("screen Pop_OverStatistics", 7158), 13) << r.out;   // after the give-up
    EXPECT_TRUE(hosttest::has(r.out, "sdk: ad 11 answers kind 2 id 11"));
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    EXPECT_EQ(saved.plays(), 1);
    const int gold = saved.gold();
    EXPECT_FALSE(saved.locked(11));
    EXPECT_EQ(saved.value(11, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(saved.value(11, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(saved.value(11, G_GDMode::VALUE_STAGE_LAST), 1);   // lost in stage 1, which stage 0's pass recorded
    EXPECT_EQ(saved.value(11, G_GDMode::VALUE_TIME_LAST), 60);   // stage 1's clock
    // The purse: 300, less the revive's 300, plus 30 for stage 0's reward, the gold of award tiles
    // matched and the round's reward (at least 1).
    EXPECT_GE(gold, 30 + 1);
}

// The differences card opens their level selection; level 0 is played with its tutorial (a wrong
// tap at the first step is free, area 1 before area 0 is ignored, then areas 0 and 1: HostDifferences'
// taps); three wrong taps take 60 s off the clock, which runs out: the offer revives for gold (the
// clock starts again); area 2 wins the level. The statistics end it and the page leaves to the level
// selection, which pays the level's 120 gold with its popup; the level-cleared popup follows and is
// closed; the back button leads to the head menu.
TEST(TourCasualTest, Mode13DifferencesLevelZeroFromTheLevelSelectionRevivedWonAndPaid) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    const int card = openCard(s, 13, Unlock::None, false);
    s.tap(card + 40, 140, 388);   // level 0
    s.tap(442, 137, 195);   // wrong, at the tutorial's first step: free
    s.tap(452, 182, 130);   // area 1 before area 0: ignored
    s.tap(462, 92, 130);
    s.tap(482, 182, 130);
    s.every(500, 530, 10, "tap 137 195");   // three wrong taps: -60 s
    reviveForGold(s, 3455);                 // the clock ran out at frame 3417
    s.tap(3505, 272, 130);                  // area 2
    statisticsOfALevel(s, 3600);
    const int frames = levelRewardsAndBack(s, 3744);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(screens(r.out), (std::vector<std::string>{"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event", "UI_SelectLv",
                                                        "UI_GDifferences", "Pop_Revive", "Pop_OverStatistics", "UI_SelectLv",
                                                        "Pop_LvRwd", "Pop_LvNext", "UI_Menu", "UI_Mode", "UI_Achi"}))
        << r.out;
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, 7, 8, 9, 0, 6, 12, 0})) << r.out;
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after("screen UI_GDifferences", card + 40), 13) << r.out;   // after the level's tap
    EXPECT_EQ(when.since("screen UI_GDifferences", "run state 7"), 3002);   // 120 s less 60 s after the entry
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    expectFirstLevelWonAndPaid(saved, 13);
    EXPECT_EQ(saved.gold(), 300 - 300 + 120);   // the revive; level 0's reward, paid once
}

// The pair card (open) leads to its pre-game page; the 6 x 11 board, with no clock, is cleared by
// tapping every two tiles in turn (a tap a frame; about three rounds of all the pairs, the board
// reshuffling itself when no match is left) and won; the statistics and the reward lead back to the
// pre-game page. The round has no clock, so no revive is offered. Back on the head menu more than
// 120 s on, the lucky wheel and then the online-time rewards open and are closed.
TEST(TourCasualTest, Mode10PairsBoardClearedByTapsAndWon) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    openCard(s, 10, Unlock::None);
    tapEveryPair(s, tilesOf(6, 11), 450, 1, 13547);
    statisticsAndReward(s, 13547);
    prepareBack(s, 13867);
    const int frames = atTheHeadMenu(s, 13867, true, true);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(screens(r.out), (std::vector<std::string>{"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event", "UI_Prepare",
                                                        "UI_GPair", "Pop_OverStatistics", "Pop_OverReward", "UI_Prepare",
                                                        "UI_Menu", "UI_Mode", "Pop_Lucky", "Pop_Event", "UI_Achi"}))
        << r.out;
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, 6, 12, 0})) << r.out;
    EXPECT_EQ(hosttest::Timeline(r.out).since("screen UI_GPair", "screen Pop_OverStatistics"), 13135) << r.out;
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    EXPECT_EQ(saved.plays(), 1);
    EXPECT_EQ(saved.value(10, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(saved.value(10, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(saved.value(10, G_GDMode::VALUE_STAGE_LAST), 1);   // the board cleared
    const int score = saved.value(10, G_GDMode::VALUE_SCORE_LAST);
    EXPECT_GT(score, 0);
    EXPECT_GE(saved.value(10, G_GDMode::VALUE_TIME_LAST), 250);   // 13 100 frames of play
    // The purse: 300, plus the gold of award tiles matched and the round's reward (5 % of the
    // score, at least 1).
    EXPECT_GE(saved.gold(), 300 + std::max(1, int(0.05f * float(score))));
}
