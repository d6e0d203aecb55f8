// A whole car round played headless for 120 s of world time with every figure and picture present:
// the hero steered through waypoints by a script, sprinting now and then as the page's button
// would let it, and revived by a stand-in page half a second after each death. The world's
// invariants are checked after every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CarWorldFixture.h"
#include "arena/car/G_ObjItem.h"
#include "framework/G_Tools.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjItem;
using Y_Arcade::G_PlayerCar;

class CarRoundRunTest : public cartest::CarWorldFixture {};

bool finite(eng::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TEST_F(CarRoundRunTest, TwoMinutesKeepEveryInvariant) {
    ASSERT_TRUE(writeCarFigure());
    ASSERT_TRUE(writeCarDressing());
    G_GameRun::getShared()->m_runState = G_GameRun::RUN_PLAYING;
    newRound();
    const eng::Vec2 waypoints[] = {{6500, 5200}, {6400, 6600}, {4000, 6500}, {3900, 4000}};
    const int updates = 120 * 50;
    int played = 0, frame = 0, waiting = -1, deaths = 0, sprints = 0, spawned = 0, maxCars = 0;
    int lastKills = 0;
    while (played < updates) {
        ASSERT_LT(frame, 2 * updates) << "the round never reached 120 s";
        ++frame;
        G_PlayerCar* h = hero();
        int& run = G_GameRun::getShared()->m_runState;
        if (run == G_GameRun::RUN_REVIVE_OFFER) {
            run = G_GameRun::RUN_WAIT_POP;
            waiting = 25;
            ++deaths;
        }
        if (waiting >= 0 && --waiting < 0) {
            h->doRevive();
            run = G_GameRun::RUN_PLAYING;
        }
        const bool stepped = run == G_GameRun::RUN_PLAYING;
        if (stepped) {
            eng::Vec2 goal = waypoints[(played / 500) % 4];
            h->setAngle(Y_Arcade::G_Tools::getAngle_Hor_R(h->getPosition(), goal), true);
            if (played % 600 < 100 && !h->isSprintBreak()) {
                if (h->getSprintTime() <= 0) ++sprints;
                h->setSprintTime(0.2f);
            }
            size_t before = cars();
            int deadBefore = 0;
            for (eng::Node* n : world->getCarLayer()->getChildren())
                if (static_cast<G_PlayerCar*>(n)->isDead()) ++deadBefore;
            world->update(0.02f);
            ++played;
            // Cars: the dead of the last update left, a pair may have come.
            int grown = static_cast<int>(cars()) - (static_cast<int>(before) - deadBefore);
            ASSERT_TRUE(grown == 0 || grown == 2) << "update " << played;
            spawned += grown;
        }
        step();
        Y_Arcade::G_Music::getShared()->update(0.02f);

        const auto& kids = world->getCarLayer()->getChildren();
        ASSERT_EQ(kids.front(), h);
        maxCars = std::max(maxCars, static_cast<int>(kids.size()));
        ASSERT_GE(h->getHp(), 0);
        ASSERT_LE(h->getHp(), 100);
        ASSERT_EQ(h->getHp() % 25, 0);
        ASSERT_TRUE(finite(h->getPosition()));
        ASSERT_LE(h->getSpeed(), 15.0f + 1e-4f);
        float v = std::fmod(h->getSprintHeat(), 1000.0f);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        int deadNow = 0;
        for (size_t i = 1; i < kids.size(); ++i) {
            auto* r = static_cast<G_PlayerCar*>(kids[i]);
            ASSERT_EQ(r->getId(), 1);
            ASSERT_TRUE(finite(r->getPosition()));
            ASSERT_EQ(r->getHp(), r->isDead() ? 0 : 1) << "update " << played;
            ASSERT_LE(r->getSpeed(), 1.3f * r->getSpeedMax() + 1e-3f);
            if (r->isDead()) ++deadNow;
        }
        // Every rival that exploded in this update counts once for the hero, and only those; the
        // wrecks of an update stay until the next one.
        ASSERT_EQ(h->getKills() - lastKills, stepped ? deadNow : 0) << "update " << played;
        lastKills = h->getKills();
        const auto& coins = world->getItemLayer()->getChildren();
        ASSERT_LE(coins.size(), 61u);
        for (eng::Node* n : coins) ASSERT_LE(static_cast<G_ObjItem*>(n)->getLife(), 60.0f);
        ASSERT_EQ(world->convertToWorldSpace(h->getPosition()), eng::Vec2(512, 288));
    }
    EXPECT_NEAR(world->getTimer().m_elapsed, 120.0, 0.01);
    EXPECT_EQ(spawned, 2 * 17);   // a pair every 7 s (and a bit)
    EXPECT_GT(sprints, 0);
    EXPECT_FALSE(page.gold.empty());
    EXPECT_GT(lastKills + deaths, 0);
    RecordProperty("kills", lastKills);
    RecordProperty("heroDeaths", deaths);
    RecordProperty("coins", static_cast<int>(page.gold.size()));
    RecordProperty("maxCars", maxCars);
    RecordProperty("marks", static_cast<int>(world->getUnderLayer()->getChildrenCount()));
}

}  // namespace
