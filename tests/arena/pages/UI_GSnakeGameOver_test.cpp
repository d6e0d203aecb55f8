// The end of a snake round per mode: the results in the game-run state, the mode record (plays,
// wins, the stage of a won round, score, kills, time), the achievements and the event tasks;
// the three-team mode leaves the mode record alone while its achievements and task still count.
#include <gtest/gtest.h>

#include "SnakePageEnv.h"
#include <algorithm>

#include "framework/data/EventData.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "frontend/popups/Pop_OverStatistics.h"

namespace {

using Y_Arcade::G_GDMode;

class SnakeGameOverTest : public snakepage::SnakePageEnv {};

struct OverCase {
    int mode;
    int stage;
    bool won;
    int score;     // the hero's score (mode 1: its round total is what counts)
    int kills;
    int viruses;
    // Expected.
    int event;     // the event task that moves (-1 none)
    int eventAdd;
    bool teamAchi; // achievements 9-11 + 1
};

const OverCase kCases[] = {
    {0, 0, true, 5000, 3, 0, -1, 0, false},   // time up; task 8's best-of call changes nothing
    {0, 0, false, 3000, 1, 0, -1, 0, false},
    {1, 0, true, 0, 0, 4, 4, 4, false},       // a cleared stage 0: the stage advances to 1
    {1, 3, false, 0, 0, 2, 4, 2, false},      // lost: the stage stays
    {2, 0, true, 2400, 0, 0, 12, 1, false},   // won without kills, not first
    {2, 0, true, 2400, 2, 0, -1, 0, false},   // kills: no task
    {3, 0, false, 4000, 5, 0, -1, 0, false},
    {17, 0, true, 6000, 2, 0, 0, 1, true},    // the hero's team first
};

TEST_F(SnakeGameOverTest, EachModeBooksItsRecordAchievementsAndTasks) {
    Y_Arcade::G_GD* gd = Y_Arcade::G_GD::getShared();
    G_GDMode* record = gd->getMode();
    Y_Arcade::G_GDAchi* achi = gd->getAchi();
    Y_Arcade::G_GDEvent* event = gd->getEvent();
    for (const OverCase& c : kCases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.won ? " won" : " lost"));
        ASSERT_NE(enter(c.mode, c.stage), nullptr);
        closePops();
        frames(20);
        ASSERT_EQ(run->m_runState, 0);
        Y_Arcade::G_PlayerSnake* h = hero();
        h->setScore(c.score);
        h->addKills(c.kills);
        h->addVirus(c.viruses);
        if (c.mode == 2) {   // not first: a rival far ahead
            page->getWorld()->getPlayer(1)->setScore(900000);
            frames(1);
        }
        if (c.mode == 17) {   // the hero's team first
            for (int id = 0; id < 12; ++id)
                if (auto* p = page->getWorld()->getPlayer(id); p && p->getTeam() == h->getTeam()) p->setScore(300000);
            frames(1);
            ASSERT_EQ(page->getWorld()->getRank_team(h->getTeam()), 0);
        }
        int values[G_GDMode::VALUE_CNT];
        for (int v = 0; v < G_GDMode::VALUE_CNT; ++v) values[v] = record->getValue(c.mode, v);
        int achiBefore[4] = {achi->getValue(9), achi->getValue(36), achi->getValue(37), achi->getValue(38)};
        // A task counts on its own weekday only: today is the day of the task this round should move.
        int target = 0;
        if (c.event >= 0) {
            const auto* row = static_cast<const Y_Arcade::EventData*>(
                Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_EVENT, c.event));
            ASSERT_NE(row, nullptr);
            event->m_weekday = row->weekday;
            target = row->target;
        }
        int events[16];
        for (int e = 0; e < 16; ++e) events[e] = event->getValue(e);
        const int kills = h->getKills();
        const int counted = c.mode == 1 ? h->getRoundTotal() : h->getScore();

        page->doGameOver(c.won);

        EXPECT_EQ(run->m_resultScore, counted / 200);
        EXPECT_EQ(run->m_resultStage, c.stage);
        EXPECT_EQ(run->m_resultTime, int(clock()));
        EXPECT_EQ(run->m_resultStats[0], kills);
        EXPECT_EQ(run->m_resultStats[1], h->getFoodsEaten());
        EXPECT_EQ(run->m_resultStats[2], h->getVirusCount());
        EXPECT_TRUE(Y_Arcade::Pop_OverStatistics::peekShared()->isShowing());
        if (c.mode == 17) {
            for (int v = 0; v < G_GDMode::VALUE_CNT; ++v) EXPECT_EQ(record->getValue(c.mode, v), -1);
        } else {
            EXPECT_EQ(record->getValue(c.mode, G_GDMode::VALUE_PLAYS), values[G_GDMode::VALUE_PLAYS] + 1);
            EXPECT_EQ(record->getValue(c.mode, G_GDMode::VALUE_WINS), values[G_GDMode::VALUE_WINS] + (c.won ? 1 : 0));
            EXPECT_EQ(record->getValue(c.mode, G_GDMode::VALUE_STAGE_LAST),
                      c.won ? c.stage + 1 : values[G_GDMode::VALUE_STAGE_LAST]);
            EXPECT_EQ(record->getValue(c.mode, G_GDMode::VALUE_SCORE_LAST), counted / 200);
            EXPECT_EQ(record->getValue(c.mode, G_GDMode::VALUE_KILLS_LAST), kills);
            EXPECT_EQ(record->getValue(c.mode, G_GDMode::VALUE_TIME_LAST), run->m_resultTime);
        }
        EXPECT_EQ(achi->getValue(9), achiBefore[0] + (c.teamAchi ? 1 : 0));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(achi->getValue(36 + i), achiBefore[1 + i] + 1);
        for (int e = 0; e < 16; ++e)
            EXPECT_EQ(event->getValue(e), e == c.event ? std::min(target, events[e] + c.eventAdd) : events[e]) << "task " << e;
        if (c.event >= 0) { EXPECT_GT(event->getValue(c.event), events[c.event]); }
        closePops();
        page->setOut(false);
        frames(1);
    }
}

// In the virus stages a lost round books the round total, not the score left at the death.
TEST_F(SnakeGameOverTest, ALostVirusRoundBooksTheRoundTotal) {
    ASSERT_NE(enter(1, 2), nullptr);
    closePops();
    frames(5);
    Y_Arcade::G_PlayerSnake* h = hero();
    h->setScore(h->getScore() + 4000);   // grows the round total
    const int total = h->getRoundTotal();
    h->setScore(1200);                   // what is left at the end
    ASSERT_NE(total / 200, h->getScore() / 200);
    page->doGameOver(false);
    EXPECT_EQ(run->m_resultScore, total / 200);
    EXPECT_EQ(Y_Arcade::G_GD::getShared()->getMode()->getValue(1, G_GDMode::VALUE_SCORE_LAST), total / 200);
}

}  // namespace
