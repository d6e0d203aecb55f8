// A whole round played headless in each arena mode (0, the eagle and blast boss modes 2 and 3, and
// the team mode 17): the hero and 11 rivals for three minutes, the hero steered by a
// script (waypoints, a boost now and then) and revived by a stand-in page when it dies, with the
// world's invariants checked after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/G_ObjFood.h"
#include "arena/snake/SnakeWorldFixture.h"
#include "eng/Sprite.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GameRun.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_PlayerSnake;

// Mode under test; the blast boss's effect is supplied so its strikes happen.
class SnakeRoundRunTest : public arenatest::SnakeWorldFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SnakeWorldFixture::SetUp();
        ASSERT_TRUE(writeBlastEffect());
        setMode(GetParam());
    }
};

bool finite(eng::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TEST_P(SnakeRoundRunTest, ThreeMinutesKeepEveryInvariant) {
    G_GameRun::getShared()->m_adOffer = true;
    newRound(12, 512);
    const eng::Rect area = world->getWorldRect();
    const eng::Vec2 waypoints[] = {{600, 600}, {2400, 700}, {2500, 2400}, {700, 2300}};
    arenatest::StandInRevive revive;
    int boosts = 0;
    int kills = 0;
    const int frames = 3 * 60 * 50;
    int played = 0;
    for (int f = 0; f < frames; ++f, ++played) {
        G_PlayerSnake* hero = player(0);
        // The stand-in page: steer, boost, and answer the revive offer after half a second.
        if (G_GameRun::getShared()->m_runState == G_GameRun::RUN_TIME_UP) break;   // a team reached its target
        if (revive.play(hero)) {
            eng::Vec2 goal = waypoints[(f / 400) % 4];
            if (f % 10 == 0) hero->setAngle(Y_Arcade::G_Tools::getAngle_Hor_R(hero->getHeadPos_show(), goal), true);
            if (f % 250 < 50 && hero->doBlust()) ++boosts;
            world->update(0.02f);
        }
        step();

        // Invariants after every frame.
        const auto& kids = world->getPlayerLayer()->getChildren();
        ASSERT_EQ(kids.size(), 12u);
        for (eng::Node* n : kids) {
            auto* s = static_cast<G_PlayerSnake*>(static_cast<Y_Arcade::G_ObjSnake*>(n));
            ASSERT_TRUE(finite(s->getHeadPos())) << "frame " << f << " id " << s->getId();
            ASSERT_TRUE(std::isfinite(s->getAngle()));
            if (s->isDie()) continue;
            eng::Vec2 h = s->getHeadPos_show();
            ASSERT_TRUE(area.containsPoint(h)) << "frame " << f << " id " << s->getId() << " at " << h.x << "," << h.y;
            ASSERT_EQ(s->getPath().size(), 4u * static_cast<size_t>(s->getLen())) << "frame " << f;
            // One segment for the eagle and blast bosses, one a length for every other snake.
            ASSERT_EQ(s->getBodies().size(), s->isBossHead() ? 1u : static_cast<size_t>(s->getLen())) << "frame " << f;
            for (const eng::Sprite* b : s->getBodies()) ASSERT_TRUE(finite(b->getPosition()));
        }
        ASSERT_TRUE(arenatest::fieldHolds(world->getFoodLayer(), 512, world->getRankPlayers(), 12)) << "frame " << f;
        kills = static_cast<int>(page.kills.size());
    }
    EXPECT_NEAR(world->getRoundClock().m_elapsed, 0.02 * played - 0.02 * 25 * revive.deaths, 1.0);
    EXPECT_EQ(revive.revives, revive.deaths);
    EXPECT_GT(boosts, 0);
    // A lively round: snakes ate and grew, and kills happened.
    int longest = 0;
    for (int i = 0; i < 12; ++i) longest = std::max(longest, player(i)->getLen());
    EXPECT_GT(longest, 10);
    EXPECT_GT(kills + revive.deaths, 0);
    RecordProperty("kills", kills);
    RecordProperty("heroDeaths", revive.deaths);
    RecordProperty("longest", longest);
    RecordProperty("frames", played);
}

INSTANTIATE_TEST_SUITE_P(Modes, SnakeRoundRunTest, ::testing::Values(0, 2, 3, 17),
                         [](const ::testing::TestParamInfo<int>& p) { return "mode" + std::to_string(p.param); });

}  // namespace
