// The snake page's run states: what each state opens, what it becomes, whether the world steps in
// that frame, and on which frame the round is booked; the round clock's time-up and count-up; a
// round booked once when the statistics are gone before the run state moves on.
#include <gtest/gtest.h>

#include "SnakePageEnv.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Rank.h"
#include "frontend/popups/Pop_Revive.h"
#include "frontend/popups/Pop_TeachVirus.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_GDMode;

class SnakeRunStateTest : public snakepage::SnakePageEnv {};

const char* popShown() {
    if (Y_Arcade::Pop_Rank::peekShared() && Y_Arcade::Pop_Rank::peekShared()->isShowing()) return "rank";
    if (Y_Arcade::Pop_Revive::peekShared() && Y_Arcade::Pop_Revive::peekShared()->isShowing()) return "revive";
    if (Y_Arcade::Pop_OverStatistics::peekShared() && Y_Arcade::Pop_OverStatistics::peekShared()->isShowing())
        return "statistics";
    return "";
}

// The analytics events of a cleared or won round so far.
int clearEvents(int mode) {
    int n = 0;
    for (const auto& call : eng::jni::calls())
        n += call.name == "firebaseEvents" && call.args.size() >= 3 && call.args[0] == 10002 && call.args[1] == 1 &&
             call.args[2] == mode;
    return n;
}

struct StateCase {
    int mode;
    int state;
    int after;            // the run state after the first frame
    const char* pop;      // the popup the first frame opens ("" none)
    bool stepped;         // the world stepped in that frame
    int bookFrame;        // frame of the booking: 1, 2, -1 after the rank banner, 0 never
    const char* exit;     // where the page went ("" nowhere)
};

// Frame 1 is the frame after the state was written.
const StateCase kCases[] = {
    {0, 2, 3, "rank", false, -1, ""},          // lost: rank banner, booked on the frame after it left
    {1, 2, 3, "", false, 2, ""},               // virus stages show no banner
    {0, 3, 3, "statistics", false, 1, ""},
    {0, 5, 6, "rank", false, -1, ""},          // time up
    {17, 5, 6, "rank", false, -1, ""},         // team target: the team's place
    {1, 5, 6, "", false, 2, ""},
    {1, 6, 6, "statistics", false, 1, ""},     // a cleared virus stage
    {0, 7, 8, "revive", false, 0, ""},
    {0, 8, 8, "", false, 0, ""},
    {0, 9, 0, "", false, 0, ""},
    {0, 11, 0, "", true, 0, "entry 0"},
    {1, 12, 0, "", true, 0, "entry 1"},
    {0, 12, 0, "", true, 0, "entry 0"},
    {2, 13, 0, "", true, 0, "menu"},
};

TEST_F(SnakeRunStateTest, EachStateOpensItsPopupAndBooksOnItsFrame) {
    for (const StateCase& c : kCases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " state " + std::to_string(c.state));
        ASSERT_NE(enter(c.mode), nullptr);
        closePops();   // the virus tutorial of a first virus entry
        frames(3);
        ASSERT_EQ(run->m_runState, 0);
        ASSERT_FALSE(hasPop());
        exits.clear();
        const int plays = Y_Arcade::G_GD::getShared()->getMode()->getValue(c.mode, G_GDMode::VALUE_PLAYS);
        const int events = clearEvents(c.mode);
        run->m_runState = c.state;
        const double before = clock();
        frames(1);
        EXPECT_EQ(run->m_runState, c.after);
        EXPECT_STREQ(popShown(), c.pop);
        EXPECT_EQ(clock() > before, c.stepped);
        int booked = page->isRoundBooked() ? 1 : 0;
        int lastPopFrame = 0;
        if (c.state == 9) {
            EXPECT_FALSE(hero()->isDie());
        }
        const int lastFrame = c.bookFrame == 0 ? 20 : 400;   // a round that goes on is watched briefly
        for (int f = 2; f <= lastFrame && !booked; ++f) {
            if (hasPop()) lastPopFrame = f - 1;
            frames(1);
            if (page->isRoundBooked()) booked = f;
        }
        if (c.bookFrame == 0) {
            EXPECT_EQ(booked, 0);
        } else if (c.bookFrame > 0) {
            EXPECT_EQ(booked, c.bookFrame);
        } else {   // the first frame the page runs after the banner has gone
            EXPECT_GT(booked, 150);
            EXPECT_EQ(booked, lastPopFrame + 1);
        }
        if (booked && c.mode != Y_Arcade::ModeData::MODE_SNAKE_TEAM) {
            EXPECT_EQ(Y_Arcade::G_GD::getShared()->getMode()->getValue(c.mode, G_GDMode::VALUE_PLAYS), plays + 1);
        }
        const bool won = c.state == 5 || c.state == 6;
        EXPECT_EQ(clearEvents(c.mode) - events, (booked && won ? 1 : 0) + (c.state == 7 ? 1 : 0));   // the offer counts itself
        frames(2);
        if (*c.exit) {
            ASSERT_EQ(exits.size(), 1u);
            EXPECT_EQ(exits[0], c.exit);
            EXPECT_FALSE(page->isShowing());
        } else {
            EXPECT_TRUE(exits.empty());
        }
        // Back to a clean layer for the next case.
        closePops();
        if (page->isShowing()) page->setOut(false);
        frames(1);
    }
}

TEST_F(SnakeRunStateTest, TheRankBannerShowsThePlaceOfTheHeroOrOfItsTeam) {
    ASSERT_NE(enter(17), nullptr);
    frames(5);
    run->m_runState = G_GameRun::RUN_TIME_UP;
    frames(1);
    ASSERT_NE(Y_Arcade::Pop_Rank::peekShared(), nullptr);
    EXPECT_EQ(Y_Arcade::Pop_Rank::peekShared()->getShowIndex(), page->getWorld()->getRank_team(hero()->getTeam()));
    closePops();
    ASSERT_NE(enter(0), nullptr);
    frames(5);
    const int place = page->getWorld()->getRank_player(0);
    run->m_runState = G_GameRun::RUN_LOST;
    frames(1);
    EXPECT_EQ(page->getWorld()->getRank_player(0), place);
    EXPECT_TRUE(Y_Arcade::Pop_Rank::peekShared()->isShowing());
    EXPECT_EQ(run->m_runState, 3);
    EXPECT_EQ(Y_Arcade::Pop_Rank::peekShared()->getShowIndex(), page->getWorld()->getRank_player(0));
}

TEST_F(SnakeRunStateTest, TimeUpEndsATimedRoundAndALimitOfZeroCountsUp) {
    auto* row = static_cast<Y_Arcade::ModeData*>(Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_MODE, 0));
    ASSERT_NE(row, nullptr);
    row->timeLimit = 2;
    ASSERT_NE(enter(0), nullptr);
    EXPECT_EQ(page->getTimeText()->getString(), "00:02");
    int frame = 1;
    while (run->m_runState == 0 && frame < 200) {
        frames(1);
        ++frame;
    }
    ASSERT_EQ(run->m_runState, G_GameRun::RUN_TIME_UP);
    EXPECT_EQ(page->getTimeText()->getString(), "00:00");
    EXPECT_GE(clock(), 2.0);   // the world still stepped in the frame the time ran out
    EXPECT_LT(clock(), 2.05);
    EXPECT_FALSE(page->isRoundBooked());
    frames(1);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);   // booked later, once the banner has gone

    row->timeLimit = 0;
    closePops();
    ASSERT_NE(enter(0), nullptr);
    EXPECT_EQ(page->getTimeText()->getString(), "00:00");
    hero()->getTimer(Y_Arcade::G_PlayerSnake::TIMER_SHIELD)->m_duration = 100;   // no death in between
    for (int i = 0; i < 160 && run->m_runState == 0; ++i) frames(1);
    EXPECT_EQ(run->m_runState, 0);
    EXPECT_EQ(page->getTimeText()->getString(), "00:03");
}

TEST_F(SnakeRunStateTest, ARoundIsBookedOnceWhenTheStatisticsAreGoneBeforeTheStateMoves) {
    ASSERT_NE(enter(0), nullptr);
    frames(2);
    G_GDMode* record = Y_Arcade::G_GD::getShared()->getMode();
    const int plays = record->getValue(0, G_GDMode::VALUE_PLAYS);
    run->m_runState = G_GameRun::RUN_OVER_LOSE;
    frames(1);
    ASSERT_TRUE(page->isRoundBooked());
    Y_Arcade::Pop_OverStatistics::peekShared()->setOut(false);   // gone, the state still 3
    frames(30);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_LOSE);
    EXPECT_EQ(record->getValue(0, G_GDMode::VALUE_PLAYS), plays + 1);
    EXPECT_FALSE(hasPop());
    // Once the state is 0 again a later end is a new booking.
    run->m_runState = 0;
    frames(1);
    EXPECT_FALSE(page->isRoundBooked());
    run->m_runState = G_GameRun::RUN_OVER_LOSE;
    frames(1);
    EXPECT_EQ(record->getValue(0, G_GDMode::VALUE_PLAYS), plays + 2);
}


TEST_F(SnakeRunStateTest, WithoutTheRevivePopupOrTheStatisticsTheRoundEndsAndThePageLeaves) {
    Y_Arcade::G_RoundScreens::set(Y_Arcade::G_RoundScreens::POP_REVIVE, nullptr);
    Y_Arcade::G_RoundScreens::set(Y_Arcade::G_RoundScreens::POP_OVER_STATISTICS, nullptr);
    ASSERT_NE(enter(0), nullptr);
    frames(2);
    const int plays = Y_Arcade::G_GD::getShared()->getMode()->getValue(0, G_GDMode::VALUE_PLAYS);
    run->m_runState = G_GameRun::RUN_REVIVE_OFFER;
    const std::vector<int> states = statesUntilLeft(400);
    // The offer no popup can make counts as declined; after the rank banner, the results no popup
    // can show count as done.
    EXPECT_EQ(states, (std::vector<int>{G_GameRun::RUN_LOST, G_GameRun::RUN_OVER_LOSE, G_GameRun::RUN_RESULT_DONE,
                                        G_GameRun::RUN_PLAYING}));
    EXPECT_EQ(exits, std::vector<std::string>{"entry 0"});
    EXPECT_EQ(Y_Arcade::G_GD::getShared()->getMode()->getValue(0, G_GDMode::VALUE_PLAYS), plays + 1);
}

}  // namespace
