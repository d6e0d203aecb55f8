// The tour of the fruit modes, played through the host as a player does it: boot, the online-time
// rewards closed, the mode's card (the locked timed and grid modes unlocked by their ads), the
// fruit levels' level selection or the pre-game page, a round played with swipes to its end, the
// end popups with their interstitials answered, the way back (the level page paying the level
// just cleared, or the pre-game page) and on to the head menu, whose achievements tab answers.
// Each tour is played twice, in two folders, with the same log and byte-identical saves.
//
// Only the fruit levels offer a revive (for three misses or a cut bomb): in the timed modes a bomb
// costs 10 points and nothing is missed, and the grid mode has none, so their rounds end without
// one.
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

// n swipes across the lower half from frame f, one a second (HostFruit's swipes).
void swipes(Script& s, int f, int n) {
    for (int i = 0; i < n; ++i, f += 60) {
        const std::string y = std::to_string(150 + (i % 4) * 60);
        s.add(f, "down 0 150 " + y);
        for (int k = 1; k <= 5; ++k)
            s.add(f + k, "move 0 " + std::to_string(150 + 150 * k) + " " + std::to_string(150 + (i % 4) * 60 + (k % 2 ? 20 : -20)));
        s.add(f + 6, "up 0 900 " + y);
    }
}

// The fruit page enters this many frames after the pre-game page's start tap.
constexpr int kPageEnters = 13;
// A round's start effect holds the world this many frames (30 at 60 per second, seen on the 26th).
constexpr int kStartHold = 26;

struct FruitTour {
    int mode;
    int swipes;     // swipes from frame 480 on, once the start effect has played
    int results;    // the statistics enter this many frames after the fruit page
    int back;       // the pre-game page's back button
    bool lucky;     // the head menu's second entry opens the lucky wheel
    float rate;     // the round's reward: rate x score, at least 1, at most 200
};

void playFruitTour(const FruitTour& c) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    const int start = openCard(s, c.mode, Unlock::Ad);
    swipes(s, 480 + kStartHold, c.swipes);
    statisticsAndReward(s, start + kPageEnters + c.results);
    prepareBack(s, c.back);
    const int frames = atTheHeadMenu(s, c.back, c.lucky);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;

    std::vector<std::string> road = {"UI_Cover",       "UI_Menu", "UI_Mode", "Pop_Event", "UI_Prepare", "UI_GFruit",
                                     "Pop_OverStatistics", "Pop_OverReward", "UI_Prepare", "UI_Menu", "UI_Mode"};
    if (c.lucky) road.push_back("Pop_Lucky");
    road.push_back("UI_Achi");
    EXPECT_EQ(screens(r.out), road) << r.out;
    // The timed modes are won when their minute is up; the grid is lost once nothing is played.
    const bool won = c.mode != 8;
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, won ? 6 : 3, 12, 0})) << r.out;
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after("screen UI_GFruit", start), kPageEnters) << r.out;
    EXPECT_EQ(when.since("screen UI_GFruit", "screen Pop_OverStatistics"), c.results);
    EXPECT_TRUE(hosttest::has(r.out, "sdk: ad 11 answers kind 2 id 11"));
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    EXPECT_EQ(saved.plays(), 1);
    EXPECT_FALSE(saved.locked(c.mode));
    EXPECT_EQ(saved.value(c.mode, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(saved.value(c.mode, G_GDMode::VALUE_WINS), won ? 1 : 0);
    EXPECT_EQ(saved.value(c.mode, G_GDMode::VALUE_STAGE_LAST), won ? 1 : 0);
    const int score = saved.value(c.mode, G_GDMode::VALUE_SCORE_LAST);
    if (c.swipes > 0) { EXPECT_GT(score, 0); }
    // The purse: 300 (the unlock was the ad's), plus the round's reward.
    EXPECT_EQ(saved.gold(), 300 + std::min(200, std::max(1, int(c.rate * float(score)))));
}

}  // namespace

// The fruit levels' card opens their level selection; in level 0 the first fruits are let fall:
// three misses offer the revive, taken for gold; then swipes cut fruits to the level's target and
// the level is won; the statistics end the level and the page leaves to the level selection, which
// pays the level's 100 gold with its popup; the level-cleared popup follows and is closed; the back
// button leads to the head menu.
TEST(TourFruitTest, Mode5LevelZeroFromTheLevelSelectionMissedRevivedWonAndPaid) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    const int card = openCard(s, 5, Unlock::None, false);
    s.tap(card + 40, 140, 388);   // level 0
    reviveForGold(s, 687 + kStartHold);
    swipes(s, 730 + kStartHold, 12);
    statisticsOfALevel(s, 1215 + kStartHold);
    const int frames = levelRewardsAndBack(s, 1359 + kStartHold);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(screens(r.out), (std::vector<std::string>{"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event", "UI_SelectLv",
                                                        "UI_GFruit", "Pop_Revive", "Pop_OverStatistics", "UI_SelectLv",
                                                        "Pop_LvRwd", "Pop_LvNext", "UI_Menu", "UI_Mode", "UI_Achi"}))
        << r.out;
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, 7, 8, 9, 0, 6, 12, 0})) << r.out;
    EXPECT_EQ(hosttest::Timeline(r.out).since("screen UI_GFruit", "screen Pop_OverStatistics"), 810 + kStartHold) << r.out;
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    expectFirstLevelWonAndPaid(saved, 5);
    EXPECT_EQ(saved.gold(), 300 - 300 + 100);   // the revive; level 0's reward, paid once
    EXPECT_GE(saved.value(5, G_GDMode::VALUE_SCORE_LAST), 30);   // level 0's target
}

TEST(TourFruitTest, Mode6FruitRushUnlockedByItsAdPlayedForItsMinuteAndWon) {
    playFruitTour({6, 20, 3078 + kStartHold, 3824 + kStartHold, false, 0.2f});
}

TEST(TourFruitTest, Mode7FruitClimbUnlockedByItsAdPlayedForItsMinuteAndWon) {
    playFruitTour({7, 20, 3329 + kStartHold, 4077 + kStartHold, true, 0.2f});
}

TEST(TourFruitTest, Mode8FruitBoxesUnlockedByItsAdLeftAloneAndLost) {
    // The start effect, and each box opening and closing (16 frames each).
    playFruitTour({8, 0, 130 + kStartHold + 30, 879 + kStartHold + 30, true, 2.0f});
}
