// The car page's rounds: the win by ten kills frame by frame, the 120 s time-up, the declined
// revive, the revive, one booking per round, the ways out and the entry's reset.
#include <gtest/gtest.h>

#include "CarPageEnv.h"
#include "arena/car/G_CarGame.h"
#include "eng/Sprite.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDMode.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Revive.h"

namespace carpage {
namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_GD;
using Y_Arcade::G_GDMode;
constexpr int kCar = Y_Arcade::ModeData::MODE_CAR;

// Read from the live record on each call, so one expression gives the value before and after a
// booking; the harness resets that record before each test.
int modeValue(int index) { return G_GD::getShared()->getMode()->getValue(kCar, index); }
int streak() { return G_GD::getShared()->getCar()->m_winStreak; }

class CarRoundTest : public CarPageEnv {};

TEST_F(CarRoundTest, EntryStartsARoundWithTheClockAtTheLimit) {
    // The streak must be set before the page enters, because the entry picks the background from
    // it.
    G_GD::getShared()->getCar()->m_winStreak = 3;
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(page->getUIState(), Y_Arcade::G_UINode::UI_SHOWN);
    EXPECT_EQ(world()->getBgIndex(), 3);   // three won rounds: the fourth background
    EXPECT_EQ(Y_Arcade::G_CarGame::getCrashDamage(streak()), 40);
    EXPECT_EQ(timeText(), "02:00");
    EXPECT_FALSE(page->getMapPanel()->isVisible());
    EXPECT_EQ(page->getKillText()->getString(), "0/10");
    EXPECT_FLOAT_EQ(page->getHpBar()->getPercent(), 100);
    EXPECT_TRUE(hero()->isHero());
    // The hero is the first child of the car layer right after the entry.
    EXPECT_EQ(world()->getCarLayer()->getChildren()[0], hero());
}

// Each frame handles one run state, so the win passes through time up, then over, then the
// booking. Entering at stage index 2 is what makes the last stage read 3 below, and the streak of
// 2 becomes 3.
TEST_F(CarRoundTest, TheTenthKillWinsTheRoundInThreeFrames) {
    G_GD::getShared()->getCar()->m_winStreak = 2;
    ASSERT_NE(enter(2), nullptr);
    hero()->addKills(9);
    frames(10);
    ASSERT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
    // The tenth kill: a rival explodes inside the world's step.
    Y_Arcade::G_PlayerCar* rival = world()->addPlayer_enemy();
    // Called between frames: the kill is credited to the hero at once, but the run state does not
    // move until the next frame looks at the count.
    world()->setPlayerDie(rival);
    ASSERT_EQ(hero()->getKills(), 10);
    const double t = clock();
    eng::jni::clearCalls();

    frames(1);   // the kill target is seen: time up, nothing more
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_TIME_UP);
    // The kill target ends the round without another world step, so the clock stands still, unlike
    // the time-up by the clock, where the world still steps in that frame.
    EXPECT_EQ(clock(), t);
    frames(1);   // no rank banner in this mode
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_FALSE(hasPop());
    // Reaching the win state books nothing yet; the records change in the frame that handles that
    // state.
    EXPECT_EQ(modeValue(G_GDMode::VALUE_PLAYS), 0);
    frames(1);   // the event and the booking
    EXPECT_TRUE(page->isRoundBooked());
    EXPECT_TRUE(hasPop());
    auto* stats = Y_Arcade::Pop_OverStatistics::peekShared();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->isShowing());
    EXPECT_EQ(clock(), t);
    EXPECT_EQ(run->m_resultStats[0], 10);
    // The result keeps whole seconds, the fraction cut off.
    EXPECT_EQ(run->m_resultTime, int(t));
    EXPECT_EQ(run->m_resultScore, hero()->getScore());
    EXPECT_EQ(modeValue(G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_STAGE_LAST), 3);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_KILLS_LAST), 10);
    EXPECT_EQ(streak(), 3);
    auto* achi = G_GD::getShared()->getAchi();
    for (int id : {36, 37, 38}) EXPECT_EQ(achi->getValue(id), 1) << id;
    EXPECT_EQ(fronttest::effectCount("ef_sword_statistic"), 1);
    // Matches are counted instead of stopping at the first, so an event sent twice would fail as
    // well.
    int events = 0;
    for (const auto& c : eng::jni::calls())
        if (c.name == "firebaseEvents" && c.args == std::vector<jint>{10002, 1, kCar, 0, 0, 0}) ++events;
    EXPECT_EQ(events, 1);
}

TEST_F(CarRoundTest, TheRoundIsBookedOnceWhenNoPopupTakesIt) {
    ASSERT_NE(enter(), nullptr);
    // Setting the end state by hand skips the time-up frames; the page books on seeing this state,
    // however it was reached.
    run->m_runState = G_GameRun::RUN_OVER_WIN;
    frames(1);
    ASSERT_TRUE(page->isRoundBooked());
    closePops();   // as if the statistics could not be shown: the state stays 6
    // The page meets the same end state in each of these frames; without the booked flag, plays,
    // wins and streak would grow every time.
    frames(5);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(streak(), 1);
    // Back to play forgets the booking: the next end is booked again.
    run->m_runState = G_GameRun::RUN_PLAYING;
    frames(1);
    EXPECT_FALSE(page->isRoundBooked());
    run->m_runState = G_GameRun::RUN_OVER_LOSE;
    frames(1);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_PLAYS), 2);
    EXPECT_EQ(streak(), 0);
}

TEST_F(CarRoundTest, TwoMinutesOfWorldTimeWinTheRound) {
    ASSERT_NE(enter(), nullptr);
    keepHeroSafe();
    // The count starts at 1 because entering already ran one frame. At 0.02 s a frame, 120 s take
    // 6000 steps, and the following frame is the one that sees the limit reached, hence about
    // 6001.
    int frame = 1, timeUpAt = -1;
    double before = 0;
    std::string shownAt60;
    while (frame < 6100 && timeUpAt < 0) {
        // Steering and removing kills must happen before every frame: ten wrecked rivals would
        // otherwise end the round early by the kill target.
        circle();
        before = clock();
        frames(1);
        ++frame;
        ASSERT_FALSE(hasPop()) << frame;
        // Around 3000 frames make 60 s; the small margin puts the clock just past the minute, so
        // 120 less 60 whole seconds shows 01:00.
        if (frame == 3002) shownAt60 = timeText();
        if (run->m_runState == G_GameRun::RUN_TIME_UP) timeUpAt = frame;
    }
    ASSERT_GT(timeUpAt, 0);
    EXPECT_NEAR(timeUpAt, 6001, 1);
    EXPECT_EQ(shownAt60, "01:00");
    // The clock read before the last frame had already passed the limit, so the check uses the
    // time left by the frame before.
    EXPECT_GE(int(before), 120);
    EXPECT_GT(clock(), before);   // the world still steps in the frame that sees the time up
    EXPECT_EQ(timeText(), "00:00");
    EXPECT_LT(hero()->getKills(), 10);
    frames(2);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_TRUE(page->isRoundBooked());
    EXPECT_EQ(run->m_resultTime, 120);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_WINS), 1);
}

TEST_F(CarRoundTest, ADeclinedReviveLosesTheRoundAndResetsTheStreak) {
    G_GD::getShared()->getCar()->m_winStreak = 4;
    ASSERT_NE(enter(), nullptr);
    frames(5);
    world()->setPlayerDie(hero());
    ASSERT_EQ(run->m_runState, G_GameRun::RUN_REVIVE_OFFER);
    frames(1);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_WAIT_POP);
    auto* revive = Y_Arcade::Pop_Revive::peekShared();
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->isShowing());
    // The player gives up: the offer closes with state 2.
    closePops();
    run->m_runState = G_GameRun::RUN_LOST;
    // Taken once the round is lost: the world must not step again through the losing frames, which
    // the last check compares.
    const double t = clock();
    frames(1);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_LOSE);
    EXPECT_FALSE(hasPop());
    // The streak outlives the change to the losing state and falls to 0 only with the booking one
    // frame later.
    EXPECT_EQ(streak(), 4);
    frames(1);
    EXPECT_TRUE(page->isRoundBooked());
    EXPECT_TRUE(Y_Arcade::Pop_OverStatistics::peekShared()->isShowing());
    EXPECT_EQ(streak(), 0);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(modeValue(G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(clock(), t);
}

TEST_F(CarRoundTest, AnAcceptedReviveRestoresTheHeroAndPlayGoesOn) {
    ASSERT_NE(enter(), nullptr);
    // Hit points are taken off first, so that full hit points after the revive prove a refill.
    hero()->addHp(-75);
    world()->setPlayerDie(hero());
    frames(1);
    ASSERT_EQ(run->m_runState, G_GameRun::RUN_WAIT_POP);
    closePops();
    run->m_runState = G_GameRun::RUN_REVIVE;
    frames(1);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
    EXPECT_FALSE(hero()->isDead());
    EXPECT_EQ(hero()->getHp(), hero()->getHpMax());
    EXPECT_TRUE(hero()->isInvincible());
    const double t = clock();
    frames(1);
    EXPECT_GT(clock(), t);
}

TEST_F(CarRoundTest, LeavingTakesOneMoreStepAndGoesToItsPage) {
    struct Case {
        int state;
        const char* exit;
    };
    for (const Case& c : {Case{G_GameRun::RUN_EXIT_ENTRY, "prepare"}, Case{G_GameRun::RUN_RESULT_DONE, "prepare"},
                          Case{G_GameRun::RUN_EXIT_MENU, "menu"}}) {
        // The recorded exits pile up across the cases, so they are emptied for each one.
        exits.clear();
        ASSERT_NE(enter(), nullptr);
        const double t = clock();
        run->m_runState = c.state;
        frames(1);
        // The exit request is used up in one frame and the state returns to playing, which is why
        // the world still steps once.
        EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING) << c.state;
        EXPECT_GT(clock(), t) << c.state;   // one more world step while the exit starts
        EXPECT_EQ(page->getUIState(), Y_Arcade::G_UINode::UI_EXITING) << c.state;
        frames(30);
        EXPECT_EQ(page->getUIState(), Y_Arcade::G_UINode::UI_OUT) << c.state;
        EXPECT_EQ(exits, std::vector<std::string>{c.exit}) << c.state;
    }
}

TEST_F(CarRoundTest, AClockWithoutALimitCountsUp) {
    auto* row = static_cast<Y_Arcade::ModeData*>(Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_MODE, kCar));
    ASSERT_NE(row, nullptr);
    // This changes the row in the shared mode table itself, so the limit is put back at the end.
    row->timeLimit = -5;
    ASSERT_NE(enter(), nullptr);
    keepHeroSafe();
    // With the entry's own frame this makes 3111 frames of 0.02 s, about 62.2 s, shown as 01:02.
    for (int i = 0; i < 3110; ++i) {
        circle();
        frames(1);
    }
    EXPECT_EQ(timeText(), "01:02");
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
    row->timeLimit = 120;
}


TEST_F(CarRoundTest, WithoutTheRevivePopupOrTheStatisticsTheRoundEndsAndThePageLeaves) {
    // An empty role stands for a popup that does not exist; the harness fills the roles again
    // before each test.
    Y_Arcade::G_RoundScreens::set(Y_Arcade::G_RoundScreens::POP_REVIVE, nullptr);
    Y_Arcade::G_RoundScreens::set(Y_Arcade::G_RoundScreens::POP_OVER_STATISTICS, nullptr);
    ASSERT_NE(enter(), nullptr);
    frames(5);
    world()->setPlayerDie(hero());
    // States are noted after each frame, so the revive offer set by the hero's death is not in the
    // list: the first frame has already turned it into a loss. The closing return to playing is
    // the exit starting.
    const std::vector<int> states = statesUntilLeft(40);
    // The offer no popup can make counts as declined; the results no popup can show count as done.
    EXPECT_EQ(states, (std::vector<int>{G_GameRun::RUN_LOST, G_GameRun::RUN_OVER_LOSE, G_GameRun::RUN_RESULT_DONE,
                                        G_GameRun::RUN_PLAYING}));
    EXPECT_EQ(exits, std::vector<std::string>{"prepare"});
    EXPECT_EQ(modeValue(G_GDMode::VALUE_PLAYS), 1);
}

}  // namespace
}  // namespace carpage
