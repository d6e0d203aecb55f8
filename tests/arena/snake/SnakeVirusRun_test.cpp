// Virus stages played headless from the built stage table: stage 0 in its small world with the hero
// eating until it is long and then steering onto the nearest virus until the stage clears; and three
// minutes of stages 12 and 29 with the hero on a round of waypoints while the safe area shrinks away and the
// fog takes it, revived by a stand-in page each time, with the world's invariants checked after
// every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arena/G_ObjFood.h"
#include "arena/snake/G_ObjVirus.h"
#include "arena/snake/SnakeVirusFixture.h"
#include "eng/Sprite.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/VirusData.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjVirus;
using Y_Arcade::G_PlayerSnake;

bool finite(eng::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

class SnakeVirusRunTest : public arenatest::SnakeVirusFixture {
protected:
    void SetUp() override {
        SnakeVirusFixture::SetUp();
        G_GameRun::getShared()->m_adOffer = true;
    }
    // One frame of a stand-in page: answers the revive offer after half a second, steers the hero
    // towards goal while playing and steps the world. False once the round is over (cleared).
    bool frame(int f, eng::Vec2 goal) {
        if (G_GameRun::getShared()->m_runState == G_GameRun::RUN_OVER_WIN) return false;
        if (revive.play(player(0))) {
            G_PlayerSnake* hero = player(0);
            if (f % 5 == 0) hero->setAngle(Y_Arcade::G_Tools::getAngle_Hor_R(hero->getHeadPos(), goal), true);
            world->update(0.02f);
        }
        step();
        return true;
    }
    // The world's invariants after a frame.
    void checkInvariants(int f, int snakes, int foods) {
        const eng::Rect area = world->getWorldRect();
        const auto& kids = world->getPlayerLayer()->getChildren();
        ASSERT_EQ(kids.size(), static_cast<size_t>(snakes));
        for (eng::Node* n : kids) {
            auto* s = static_cast<G_PlayerSnake*>(static_cast<Y_Arcade::G_ObjSnake*>(n));
            ASSERT_TRUE(finite(s->getHeadPos())) << "frame " << f;
            if (s->isDie()) continue;
            ASSERT_TRUE(area.containsPoint(s->getHeadPos_show())) << "frame " << f << " id " << s->getId();
            ASSERT_EQ(s->getPath().size(), 4u * static_cast<size_t>(s->getLen())) << "frame " << f;
            // The hero's segment sprites follow a hit (virus or fog) with its next move.
            if (s->isHero())
                ASSERT_GE(s->getBodies().size(), static_cast<size_t>(s->getLen())) << "frame " << f;
            else
                ASSERT_EQ(s->getBodies().size(), static_cast<size_t>(s->getLen())) << "frame " << f;
            ASSERT_GE(s->getLen(), s->getMinLen());
        }
        int mains = 0;
        for (eng::Node* n : world->getVirusLayer()->getChildren()) {
            auto* v = static_cast<G_ObjVirus*>(n);
            ASSERT_TRUE(finite(v->getPosition())) << "frame " << f;
            ASSERT_GE(v->getVal(), 0);
            ASSERT_LT(v->getState(), G_ObjVirus::STATE_FINISHED) << "finished viruses are removed";
            // Drifts and pushes keep a centre a radius inside the world, where a head can reach it.
            float margin = v->getRudius() - 0.01f;
            ASSERT_GE(v->getPositionX(), area.getMinX() + margin) << "frame " << f;
            ASSERT_LE(v->getPositionX(), area.getMaxX() - margin) << "frame " << f;
            ASSERT_GE(v->getPositionY(), area.getMinY() + margin) << "frame " << f;
            ASSERT_LE(v->getPositionY(), area.getMaxY() - margin) << "frame " << f;
            ASSERT_LE(v->getMoveSpeed(), 36) << "frame " << f;
            if (v->isMain()) ++mains;
        }
        ASSERT_LE(mains, world->getVirusStage()->virusCount);
        const eng::Rect& safe = world->getSafeArea();
        ASSERT_LE(safe.size.width, lastSafeWidth);
        ASSERT_GE(safe.size.width, 0);
        ASSERT_NEAR(safe.getMidX(), area.getMidX(), 1.0f);   // float drift of the step-by-step shrink
        lastSafeWidth = safe.size.width;
        int ordinary = 0;
        for (eng::Node* n : world->getFoodLayer()->getChildren())
            if (!static_cast<Y_Arcade::G_ObjFood*>(n)->isDeathDebris()) ++ordinary;
        ASSERT_EQ(ordinary, foods) << "frame " << f;
    }
    eng::Vec2 nearestVirus(eng::Vec2 from) {
        eng::Vec2 best = from;
        float bestD = 1e30f;
        for (eng::Node* n : world->getVirusLayer()->getChildren()) {
            auto* v = static_cast<G_ObjVirus*>(n);
            if (v->getVal() < 1) continue;
            float d = (v->getPosition() - from).lengthSquared();
            if (d < bestD) bestD = d, best = v->getPosition();
        }
        return best;
    }
    eng::Vec2 nearestPellet(eng::Vec2 from) {
        eng::Vec2 best = from;
        float bestD = 1e30f;
        for (eng::Node* n : world->getFoodLayer()->getChildren()) {
            auto* p = static_cast<Y_Arcade::G_ObjFood*>(n);
            if (!p->canBeEaten()) continue;
            float d = (p->getPosition() - from).lengthSquared();
            if (d < bestD) bestD = d, best = p->getPosition();
        }
        return best;
    }

    arenatest::StandInRevive revive;
    float lastSafeWidth = 1e9f;
};

TEST_F(SnakeVirusRunTest, StageZeroIsClearedByTheHero) {
    stageRound(0);
    const int snakes = world->getVirusStage()->rivalCount + 1;
    const int mass = world->getVirusVal_all();
    bool hunting = false;
    int f = 0;
    const int limit = 5 * 60 * 50;
    for (; f < limit; ++f) {
        G_PlayerSnake* hero = player(0);
        // Eat up to 16 segments, then go for the viruses until 6 are left.
        if (hero->getLen() >= 16) hunting = true;
        if (hero->getLen() <= 6) hunting = false;
        eng::Vec2 head = hero->getHeadPos();
        if (!frame(f, hunting ? nearestVirus(head) : nearestPellet(head))) break;
        checkInvariants(f, snakes, 150);
        if (HasFatalFailure()) return;
    }
    ASSERT_LT(f, limit) << "the stage was not cleared";
    EXPECT_EQ(G_GameRun::getShared()->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(world->getVirusLayer()->getChildrenCount(), 0);
    EXPECT_GE(player(0)->getVirusCount(), mass);   // every value taken off by a head
    RecordProperty("frames", f);
    RecordProperty("hits", player(0)->getVirusCount());
    RecordProperty("heroDeaths", revive.deaths);
}

class SnakeVirusStageRunTest : public SnakeVirusRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(SnakeVirusStageRunTest, ThreeMinutesKeepEveryInvariant) {
    stageRound(GetParam());
    const Y_Arcade::VirusData* row = world->getVirusStage();
    const int snakes = row->rivalCount + 1;
    const eng::Vec2 waypoints[] = {{600, 600}, {2400, 700}, {2500, 2400}, {700, 2300}};
    int most = 0, f = 0;
    for (; f < 3 * 60 * 50; ++f) {
        if (!frame(f, waypoints[(f / 400) % 4])) break;
        checkInvariants(f, snakes, 512);
        if (HasFatalFailure()) return;
        most = std::max(most, static_cast<int>(world->getVirusLayer()->getChildrenCount()));
    }
    EXPECT_EQ(world->getSafeArea().size.width, 0);   // 20 (36) points a second off a 3072 width
    EXPECT_GT(revive.deaths, 0);                      // the fog finishes the hero over and over
    EXPECT_GT(most, 100);                             // pieces pile up
    EXPECT_GT(player(0)->getVirusCount(), 0);
    RecordProperty("frames", f);
    RecordProperty("mostViruses", most);
    RecordProperty("heroDeaths", revive.deaths);
    RecordProperty("hits", player(0)->getVirusCount());
}

INSTANTIATE_TEST_SUITE_P(Stages, SnakeVirusStageRunTest, ::testing::Values(12, 29),
                         [](const ::testing::TestParamInfo<int>& p) { return "stage" + std::to_string(p.param); });

}  // namespace
