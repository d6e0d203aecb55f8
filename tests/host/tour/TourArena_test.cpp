// The tour of the arena modes, played through the host as a player does it: boot, the online-time
// rewards of the first head-menu entry closed, the mode's card (unlocked first where it is locked:
// the unlock popup's ad for the snake modes 0, 2 and 3, the card's own ad for the others), the
// pre-game page's start, a round to its end with one revive where the game offers it, the
// statistics and the reward with their interstitials answered, the way back to the pre-game page
// and its back button to the head menu, where the lucky wheel of a later entry is closed and the
// achievements tab answers. Each tour is played twice, in two folders, with the same log and
// byte-identical saves.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "Tour.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GDMode;
using namespace tour;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

enum class Unlock { None, Popup, Ad };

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

struct SnakeTour {
    int mode;
    Unlock unlock;
    int page;       // the frame the snake page enters
    int revive;     // the first death's offer taken for gold
    int giveUp;     // the second death's offer given up
    int results;    // the frame the statistics enter
};

// Opens the card (unlocking it first), starts the round; returns the start tap's frame.
int openAndStart(Script& s, int mode, Unlock unlock) {
    closeOnlineTime(s, kFirstTap);
    int f = 340;
    const int x = bringCard(s, f, mode);
    if (unlock == Unlock::Popup)
        f = unlockByPopupAndOpen(s, f, x);
    else if (unlock == Unlock::Ad)
        f = unlockByAdAndOpen(s, f, x);
    else
        s.tap(f, x, kCardY);
    prepareStart(s, f + 40);
    return f + 40;
}

// From the statistics at t: the popups, the pre-game page's back button, the lucky wheel of the
// head menu's second entry closed, the achievements tab. Returns the frame count of the run.
int backToTheHeadMenu(Script& s, int t) {
    statisticsAndReward(s, t);
    prepareBack(s, t + 320);
    closeLuckyWheel(s, t + 367);
    achievementsTab(s, t + 387);
    return t + 420;
}

void playSnakeTour(const SnakeTour& c) {
    ASSERT_NE(g_entry, nullptr);
    Script s;
    openAndStart(s, c.mode, c.unlock);
    steerIntoTheBorder(s, c.page);
    reviveForGold(s, c.revive);
    giveUp(s, c.giveUp);
    const int frames = backToTheHeadMenu(s, c.results);
    eng::testing::TempDir dir, again;
    const Run r = playTwice(dir, again, s.text(), frames);
    ASSERT_EQ(r.code, 0) << r.out;

    std::vector<std::string> road = {"UI_Cover", "UI_Menu", "UI_Mode", "Pop_Event"};
    if (c.unlock == Unlock::Popup) road.push_back("Pop_ModeUnlock");
    const std::vector<std::string> round = {"UI_Prepare", "UI_GSnake", "Pop_Revive", "Pop_Revive"};
    road.insert(road.end(), round.begin(), round.end());
    if (c.mode != 17) road.push_back("Pop_Rank");   // the team mode shows its place only when won
    const std::vector<std::string> back = {"Pop_OverStatistics", "Pop_OverReward", "UI_Prepare", "UI_Menu",
                                           "UI_Mode",            "Pop_Lucky",      "UI_Achi"};
    road.insert(road.end(), back.begin(), back.end());
    EXPECT_EQ(screens(r.out), road) << r.out;
    // Died, revived for gold, died again, gave up: lost; the results lead back to the pre-game page.
    EXPECT_EQ(runStates(r.out), (std::vector<int>{0, 7, 8, 9, 0, 7, 8, 2, 3, 12, 0})) << r.out;
    EXPECT_TRUE(hosttest::has(r.out, "screen UI_GSnake at frame " + std::to_string(c.page))) << r.out;
    EXPECT_TRUE(hosttest::has(r.out, "screen Pop_OverStatistics at frame " + std::to_string(c.results)));
    if (c.unlock != Unlock::None) {
        EXPECT_TRUE(hosttest::has(r.out, "sdk: ad 11 answers kind 2 id 11"));
    }
    expectEveryAdAnswered(r.out);

    Y_Arcade::G_GDBase* base = hosttest::savedBase(dir);
    EXPECT_EQ(base->m_playTimes[0], 1);
    if (c.mode == 17) {
        // The team mode keeps no record of its own: only the base play count and the purse.
        EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300 - 300 + 1) << "the revive's 300, the least reward";
        return;
    }
    G_GDMode* modes = savedModes(dir);
    EXPECT_EQ(modes->getValue(c.mode, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(modes->getValue(c.mode, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(modes->getValue(c.mode, G_GDMode::VALUE_STAGE_LAST), 0);
    EXPECT_FALSE(modes->isLocked(c.mode)) << "unlocked by its ad";
    // The purse: 300, less the revive's 300, plus the round's reward of 2 % of the score (at least 1).
    const int score = modes->getValue(c.mode, G_GDMode::VALUE_SCORE_LAST);
    EXPECT_GT(score, 0);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), std::max(1, int(0.02f * float(score))));
}

}  // namespace

TEST(TourArenaTest, Mode0SnakeKingUnlockedByItsPopupDiesRevivesAndLoses) {
    playSnakeTour({0, Unlock::Popup, 453, 920, 1330, 1518});
}

TEST(TourArenaTest, Mode2EagleBossUnlockedByItsPopupDiesRevivesAndLoses) {
    playSnakeTour({2, Unlock::Popup, 460, 921, 1203, 1391});
}

TEST(TourArenaTest, Mode3BlastBossUnlockedByItsPopupDiesRevivesAndLoses) {
    playSnakeTour({3, Unlock::Popup, 453, 956, 1332, 1520});
}

TEST(TourArenaTest, Mode17TeamSnakeDiesRevivesAndLoses) {
    playSnakeTour({17, Unlock::None, 393, 660, 1177, 1191});
}
