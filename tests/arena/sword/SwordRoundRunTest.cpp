// A sword round played headless for a minute: the hero and 11 rivals on the 4096 x 4096 field with
// 1024 pellets, the hero steered by a script (waypoints, an attack now and then, a boost when the
// speed button is ready) and revived by a stand-in page when it falls, with the world's invariants
// checked after every frame: every fighter inside the area, the ordinary pellet count, a sorted
// ranking of every fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/G_ObjFood.h"
#include "arena/sword/SwordWorldFixture.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GameRun.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjSword;
using Y_Arcade::G_PlayerSword;

class SwordRoundRunTest : public arenatest::SwordWorldFixture {};

bool finite(eng::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TEST_F(SwordRoundRunTest, OneMinuteKeepsEveryInvariant) {
    newRound(12, 1024);
    const eng::Rect area = world->getWorldRect();
    const eng::Vec2 waypoints[] = {{800, 800}, {3300, 900}, {3200, 3300}, {900, 3200}};
    arenatest::StandInRevive revive;
    int attacks = 0, boosts = 0, rebirths = 0;
    const int frames = 60 * 50;
    std::vector<int> wasDead(12, 0);
    for (int f = 0; f < frames; ++f) {
        G_PlayerSword* hero = player(0);
        if (revive.play(hero)) {
            eng::Vec2 goal = waypoints[(f / 500) % 4];
            hero->setAngle(Y_Arcade::G_Tools::getAngle_Hor_R(hero->getPosition(), goal), true);
            hero->m_moveRate = f % 600 < 550 ? 3.0f : 0.0f;
            if (f % 40 == 0 && hero->getState() != G_ObjSword::STATE_ATTACK) {
                hero->setState(G_ObjSword::STATE_ATTACK, false);
                hero->setState(G_ObjSword::STATE_PLAY, true);
                ++attacks;
            }
            if (hero->getTimer(G_PlayerSword::TIMER_SPRINT)->isOver()) {
                hero->setTimer(G_PlayerSword::TIMER_BOOST, 5);
                hero->setTimer(G_PlayerSword::TIMER_SPRINT, 15);
                ++boosts;
            }
            world->update(0.02f);
        }
        step();

        const auto& kids = world->getPlayerLayer()->getChildren();
        ASSERT_EQ(kids.size(), 12u);
        for (eng::Node* n : kids) {
            G_PlayerSword* p = arenatest::asFighter(n);
            ASSERT_TRUE(finite(p->getPosition())) << "frame " << f << " id " << p->getId();
            ASSERT_TRUE(std::isfinite(p->getAngle()));
            ASSERT_TRUE(area.containsPoint(p->getPosition()))
                << "frame " << f << " id " << p->getId() << " at " << p->getPositionX() << "," << p->getPositionY();
            ASSERT_GE(p->getScore(), 0);
            ASSERT_GE(p->getScoreTotal(), p->getScore());
            size_t id = static_cast<size_t>(p->getId());
            if (p->getDieState() == Y_Arcade::G_Player::DIE_DEAD) wasDead[id] = 1;
            if (!p->isDie() && wasDead[id]) {
                wasDead[id] = 0;
                ++rebirths;
            }
        }
        ASSERT_TRUE(arenatest::fieldHolds(world->getFoodLayer(), 1024, world->getRankPlayers(), 12)) << "frame " << f;
    }
    EXPECT_NEAR(world->getRoundClock().m_elapsed, 0.02 * frames - 0.02 * 26 * revive.deaths, 1.0);
    EXPECT_EQ(revive.revives + (revive.waiting >= 0 ? 1 : 0), revive.deaths);
    EXPECT_GT(attacks, 0);
    EXPECT_GT(boosts, 0);
    // A lively round: fighters ate, and strikes killed.
    int kills = 0, foods = 0;
    for (int i = 0; i < 12; ++i) {
        kills += player(i)->getKills();
        foods += player(i)->getFoods();
    }
    EXPECT_EQ(kills, static_cast<int>(page.kills.size()));
    EXPECT_GT(foods, 100);
    EXPECT_GT(kills, 0);
    RecordProperty("kills", kills);
    RecordProperty("heroDeaths", revive.deaths);
    RecordProperty("rebirths", rebirths);
    RecordProperty("foods", foods);
}

}  // namespace
