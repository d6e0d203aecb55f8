// The tour of the arena modes, played through the host as a player does it: boot, the online-time
// rewards of the first head-menu entry closed, the mode's card (unlocked first where it is locked:
// the unlock popup's ad for the snake modes 0, 2 and 3, the card's own ad for the others), the
// pre-game page's start, a round to its end with one revive where the game offers it, the
// statistics and the reward with their interstitials answered, the way back to the pre-game page
// and its back button to the head menu, where the lucky wheel of a later entry is closed and the
// achievements tab answers (the virus card, with no level cleared, goes straight into its first
// level and back through the virus levels). Each tour is played twice, in two folders, with the
// same log and byte-identical saves.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Tour.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GDMode;
using namespace tour;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The snake round of HostSnakeRounds' steering, from the frame `e` the snake page entered: the
// joystick turns the snake into the border, where it dies.
void steerIntoTheBorder(Script& s, int e) {
    const int d = e - 333;
    s.add(360 + d, "down 1 300 250");
    s.add(380 + d, "move 1 360 320");
    s.add(420 + d, "move 1 240 330");
    s.add(440 + d, "down 2 930 100");   // boost held
    s.add(520 + d, "up 2 930 100");
    s.add(600 + d, "move 1 260 200");
    s.add(700 + d, "move 1 380 260");
    s.add(800 + d, "up 1 380 260");
}

// The sword round of HostSword's steering, from the frame `e` the sword page entered: the joystick
// swept round for 4 s, the speed button once, the attack button every 0.8 s, then let go, where the
// hero is struck.
void sweepAndStrike(Script& s, int e) {
    const int d = e - 393;
    s.add(450 + d, "down 0 260 150");
    for (int i = 1; i < 40; ++i) {
        const double a = i * 0.3;
        s.add(450 + i * 10 + d, "move 0 " + std::to_string(std::lround(200 + 100 * std::cos(a))) + " " +
                                    std::to_string(std::lround(150 + 100 * std::sin(a))));
    }
    s.tap(460 + d, 780, 80);
    s.every(470 + d, 860 + d, 40, "tap 900 110");
    s.add(860 + d, "up 0 300 150");
}

// The car round, from the frame `e` the car page entered: the joystick pressed up and to the right
// of its centre and let go; the car drives on into the border.
void driveIntoTheBorder(Script& s, int e) {
    s.add(e + 57, "down 1 300 400");
    s.add(e + 58, "move 1 400 450");
    s.add(e + 77, "up 1 400 450");
}

// The in-game page enters this many frames after the pre-game page's start tap.
constexpr int kPageEnters = 13;

struct ArenaTour {
    int mode;
    Unlock unlock;
    const char* page;           // the in-game page's screen
    void (*steer)(Script&, int);
    int revive;     // the first death's offer taken for gold
    int giveUp;     // the second death's offer given up
    int results;    // the statistics enter this many frames after the give-up begins
    int back;       // the pre-game page's back button, once that page has entered again
    bool lucky;     // the head menu's second entry opens the lucky wheel
};

void playArenaTour(const ArenaTour& c) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    const int start = openCard(s, c.mode, c.unlock);
    c.steer(s, start + kPageEnters);
    reviveForGold(s, c.revive);
    giveUp(s, c.giveUp);
    statisticsAndReward(s, c.giveUp + c.results);
    prepareBack(s, c.back);
    const int frames = atTheHeadMenu(s, c.back, c.lucky);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;

    std::vector<std::string> road = {"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event"};
    if (c.unlock == Unlock::Popup) road.push_back("Pop_ModeUnlock");
    for (const char* name : {"UI_Prepare", c.page, "Pop_Revive", "Pop_Revive"}) road.push_back(name);
    // The rank banner of a lost round: not on the car page, nor in the team mode (its place shows
    // only when won).
    if (c.mode != 17 && c.mode != 12) road.push_back("Pop_Rank");
    for (const char* name : {"Pop_OverStatistics", "Pop_OverReward", "UI_Prepare", "UI_Menu", "UI_Mode"}) road.push_back(name);
    if (c.lucky) road.push_back("Pop_Lucky");
    road.push_back("UI_Achi");
    EXPECT_EQ(screens(r.out), road) << r.out;
    // Died, revived for gold, died again, gave up: lost; the results lead back to the pre-game page.
    // The page's one more step as it leaves writes 0 (the car's wreck over the border does not die
    // again there).
    const std::vector<int> states = {0, 7, 8, 9, 0, 7, 8, 2, 3, 12, 0};
    EXPECT_EQ(runStates(r.out), states) << r.out;
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after(std::string("screen ") + c.page, start), kPageEnters) << r.out;
    EXPECT_EQ(when.after("screen Pop_OverStatistics", c.giveUp), c.results);
    if (c.unlock != Unlock::None) {
        EXPECT_TRUE(hosttest::has(r.out, "sdk: ad 11 answers kind 2 id 11"));
    }
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    EXPECT_EQ(saved.plays(), 1);
    const int gold = saved.gold();
    if (c.mode == 17) {
        // The team mode keeps no record of its own: only the base play count and the purse (300,
        // less the revive's 300, plus the least reward).
        EXPECT_EQ(gold, 1);
        return;
    }
    EXPECT_EQ(saved.value(c.mode, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(saved.value(c.mode, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(saved.value(c.mode, G_GDMode::VALUE_STAGE_LAST), 0);
    EXPECT_FALSE(saved.locked(c.mode)) << "unlocked by its ad";
    const int score = saved.value(c.mode, G_GDMode::VALUE_SCORE_LAST);
    const int kills = saved.value(c.mode, G_GDMode::VALUE_KILLS_LAST);
    // The purse: 300, less the revive's 300, plus the round's reward: 2 % of the score in the snake
    // modes, 5 a kill in the sword mode, 10 a point of score up to 200 in the car mode; at least 1.
    if (c.mode == 4) {
        EXPECT_EQ(gold, std::max(1, std::min(300, 5 * kills)));
    } else if (c.mode == 12) {
        EXPECT_EQ(gold, std::min(200, std::max(1, 10 * score)));
    } else {
        EXPECT_EQ(gold, std::min(300, std::max(1, int(0.02f * float(score)))));
    }
}

}  // namespace

// The virus card with no level cleared yet starts the first level at once, without the level
// selection: the tutorial is stepped through, the snake dies, is revived for gold, dies again and
// gives up; the statistics end the round and the page leaves to the virus levels, whose back button
// leads to the head menu. A lost level pays nothing there.
TEST(TourArenaTest, Mode1FirstVirusLevelStraightFromTheCardWithTheTutorialRevivedAndLost) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    openCard(s, 1, Unlock::None, false);
    virusTutorial(s, 410);
    reviveForGold(s, 735);   // the snake runs on into the border
    giveUp(s, 1017);
    statisticsOfALevel(s, 1031);
    levelsBack(s, 1143);
    const int frames = atTheHeadMenu(s, 1143, true);
    eng::testing::TempDir dir, again;
    const TourRun r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(screens(r.out), (std::vector<std::string>{"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event", "UI_GSnake",
                                                        "Pop_TeachVirus", "Pop_Revive", "Pop_Revive",
                                                        "Pop_OverStatistics", "UI_SelectLv", "UI_Menu", "UI_Mode",
                                                        "Pop_Lucky", "UI_Achi"}))
        << r.out;
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, 7, 8, 9, 0, 7, 8, 2, 3, 12, 0})) << r.out;
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after("screen UI_GSnake", 340), 13);   // after the card's tap: no pre-game page on the way
    EXPECT_EQ(when.after("screen UI_SelectLv", 1031 + 59), 13);   // after the statistics' continue
    expectEveryAdAnswered(r.out);

    const Saved saved(dir);
    EXPECT_EQ(saved.plays(), 1);
    EXPECT_EQ(saved.gold(), 0);   // the revive's 300; a level pays on the level page
    EXPECT_EQ(saved.value(1, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(saved.value(1, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(saved.value(1, G_GDMode::VALUE_STAGE_BEST), 0);
    EXPECT_EQ(saved.value(1, G_GDMode::VALUE_LVRWD_GOT), 0);
}

TEST(TourArenaTest, Mode0SnakeKingUnlockedByItsPopupDiesRevivesAndLoses) {
    playArenaTour({0, Unlock::Popup, "UI_GSnake", steerIntoTheBorder, 920, 1330, 188, 1838, true});
}

TEST(TourArenaTest, Mode2EagleBossUnlockedByItsPopupDiesRevivesAndLoses) {
    playArenaTour({2, Unlock::Popup, "UI_GSnake", steerIntoTheBorder, 921, 1203, 188, 1711, true});
}

// The blast boss strikes with its figure's wind-up and blast, so the round (and the draws of the
// random sequence after it) differ from the other snake modes: the hero first dies at frame 954,
// and the head menu's second entry does not draw the lucky wheel.
TEST(TourArenaTest, Mode3BlastBossUnlockedByItsPopupDiesRevivesAndLoses) {
    playArenaTour({3, Unlock::Popup, "UI_GSnake", steerIntoTheBorder, 992, 1332, 188, 1840, false});
}

TEST(TourArenaTest, Mode4SwordUnlockedByItsAdIsStruckRevivesAndLoses) {
    playArenaTour({4, Unlock::Ad, "UI_GSword", sweepAndStrike, 652, 1224, 188, 1732, true});
}

TEST(TourArenaTest, Mode12CarUnlockedByItsAdDrivesIntoTheBorderRevivesAndLoses) {
    playArenaTour({12, Unlock::Ad, "UI_GCar", driveIntoTheBorder, 1136, 1417, 14, 1782, false});
}

TEST(TourArenaTest, Mode17TeamSnakeDiesRevivesAndLoses) {
    playArenaTour({17, Unlock::None, "UI_GSnake", steerIntoTheBorder, 660, 1177, 14, 1511, true});
}
