// The wandering chest and the virus blobs.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/ArenaFixture.h"
#include "arena/G_Player.h"
#include "arena/snake/G_ObjChest.h"
#include "arena/snake/G_ObjVirus.h"
#include "framework/G_AniPlayer.h"
#include "testing/AnimFixtures.h"

namespace {

using Y_Arcade::G_ObjChest;
using Y_Arcade::G_ObjVirus;
constexpr float kPi = 3.1415927f;

// A player reduced to a settable position, so the hit checks can put a head at an exact distance
// without building and moving a whole snake.
struct Head : Y_Arcade::G_Player {
    eng::Vec2 pos;
    eng::Vec2 getPos() const override { return pos; }
};

class ChestVirusTest : public arenatest::ArenaFixture {
protected:
    // With hp 0 the chest can be opened at once; above 0 it is locked and has to be hit first. The
    // 10 given to reset is the hidden time in seconds, and the 3072 square puts the area's centre
    // at (1536, 1536).
    G_ObjChest* chest(int hp) {
        G_ObjChest* c = G_ObjChest::create();
        c->setArea(eng::Rect(0, 0, 3072, 3072));
        c->reset(hp, 10);
        scene->addChild(c);
        return c;
    }
    // The fixed start at (1500, 1500) leaves room on all sides, so neither a split piece 173
    // points away nor a pushed virus drifting about 200 points meets an edge.
    G_ObjVirus* virus(int value, bool main) {
        G_ObjVirus* v = G_ObjVirus::create();
        v->setArea(eng::Rect(0, 0, 3072, 3072));
        v->setVal(value, false);
        v->setMain(main);
        v->setPosition(1500, 1500);
        scene->addChild(v);
        return v;
    }
};

TEST_F(ChestVirusTest, ChestAppearsAfterItsHiddenTimeFarFromTheCentre) {
    G_ObjChest* c = chest(0);
    float d = (c->getPosition() - eng::Vec2(1536, 1536)).length();
    EXPECT_GE(d, 511.9f);
    EXPECT_LE(d, 811.1f);
    // Ten hidden seconds at 0.02 s an update make 500 updates, with one to spare for rounding in
    // the running sum. The cap of 1000 ends the loop if the chest never shows.
    int frames = 0;
    while (!c->isVisible() && frames < 1000) c->update(0.02f), ++frames;
    EXPECT_NEAR(frames, 500, 1);
    EXPECT_FLOAT_EQ(c->getHiddenTime(), -1);
    // It wanders at 2 to 2.99 points an update in runs of 3 to 4.9 s.
    EXPECT_GE(c->getMoveSpeed(), 2);   // the update that showed it started a run
    EXPECT_LT(c->getMoveSpeed(), 3);
    EXPECT_GE(c->getMoveTime(), 3);
    EXPECT_LE(c->getMoveTime(), 4.9f + 1e-4f);
    eng::Vec2 p = c->getPosition();
    c->update(0.02f);
    // Move speed is points per update, not per second, so a 0.02 s update covers the full speed
    // value.
    EXPECT_NEAR((c->getPosition() - p).length(), c->getMoveSpeed(), 1e-3);
}

TEST_F(ChestVirusTest, ChestHitsAndOpening) {
    Head h;
    G_ObjChest* open = chest(0);
    struct Case {
        float dist;
        int result;
    } openCases[] = {{34, 2}, {36, 0}, {49, 0}, {60, 0}};
    // Results are 0 for no contact, 1 for a hit on a locked chest and 2 for opening. An open chest
    // answers within about 35 points; 49 would hit a locked one but does nothing here.
    for (const Case& c : openCases) {
        h.pos = open->getPosition() + eng::Vec2(c.dist, 0);
        EXPECT_EQ(open->checkAttacked_player(&h), c.result) << c.dist;
    }
    G_ObjChest* locked = chest(3);
    h.pos = locked->getPosition() + eng::Vec2(0, 49);
    EXPECT_EQ(locked->checkAttacked_player(&h), 1);
    h.pos = locked->getPosition() + eng::Vec2(0, 51);
    EXPECT_EQ(locked->checkAttacked_player(&h), 0);
    for (int i = 0; i < 3; ++i) locked->addHp(-1);
    EXPECT_EQ(locked->getHp(), 0);
    h.pos = locked->getPosition() + eng::Vec2(0, 34);
    EXPECT_EQ(locked->checkAttacked_player(&h), 2);
    locked->setHp(-4);
    EXPECT_EQ(locked->getHp(), 0);
}

TEST_F(ChestVirusTest, ChestBouncesOffTheEdges) {
    G_ObjChest* c = chest(0);
    c->setPosition(36, 1000);
    c->setMove(2.5f, kPi, 3);
    // Calling updateMove directly keeps the run chosen by setMove and leaves out the hidden
    // countdown that update works through.
    c->updateMove(0.02f);
    EXPECT_NEAR(c->getMoveAngle(), 0, 1e-6);
    EXPECT_NEAR(c->getPositionX(), 36.5f, 1e-4);   // 33.5 mirrored at 35
    c->setPosition(1000, 3072 - 36);
    c->setMove(2, kPi / 2, 3);
    c->updateMove(0.02f);
    // The top edge flips the vertical part of the heading, pi/2 to -pi/2, just as the left edge
    // above turned pi into 0.
    EXPECT_NEAR(c->getMoveAngle(), -kPi / 2, 1e-6);
    EXPECT_NEAR(c->getPositionY(), 3036, 1e-3);   // 3038 mirrored at 3037
}

TEST_F(ChestVirusTest, VirusValueAndSizeLevel) {
    // The level is the value divided by ten, capped at 7: 25 gives 2, 79 gives 7, and 200 would
    // give 20 but stays at 7. A negative value is stored as 0.
    struct Case {
        int value, stored, level;
    } cases[] = {{25, 25, 2}, {200, 200, 7}, {-5, 0, 0}, {9, 9, 0}, {79, 79, 7}};
    for (const Case& c : cases) {
        G_ObjVirus* v = virus(c.value, true);
        EXPECT_EQ(v->getVal(), c.stored);
        EXPECT_EQ(v->getSizeLevel(), c.level);
    }
    EXPECT_FLOAT_EQ(virus(40, true)->getRudius(), 120);
}

TEST_F(ChestVirusTest, MainVirusSplitsASmallerPiece) {
    G_ObjVirus* v = virus(40, true);
    v->setSplitTime(5);
    // Two of the five seconds pass first, so the timer reading 0 at the end shows that splitting
    // restarts it while keeping its duration.
    for (int i = 0; i < 100; ++i) v->update(0.02f);
    EXPECT_NEAR(v->getSplitTimer().m_elapsed, 2.0, 1e-3);
    // Several splits are made because the launch speed varies from piece to piece within the range
    // checked below.
    for (int i = 0; i < 5; ++i) {
        G_ObjVirus* piece = v->doSplit(1.5f);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getVal(), 9);
        EXPECT_FALSE(piece->isMain());
        EXPECT_FALSE(piece->isTimerShown());
        EXPECT_FLOAT_EQ(piece->getRudius(), 48);
        EXPECT_GE(piece->getMoveSpeed(), 22.5f);
        EXPECT_LE(piece->getMoveSpeed(), 36);
        // 173 is the two radii, 120 and 48, plus 5, so a piece starts just clear of its parent.
        EXPECT_NEAR((piece->getPosition() - v->getPosition()).length(), 173, 1e-3);
    }
    EXPECT_EQ(v->getVal(), 40);
    EXPECT_DOUBLE_EQ(v->getSplitTimer().m_elapsed, 0);
    EXPECT_DOUBLE_EQ(v->getSplitTimer().m_duration, 5);
}

TEST_F(ChestVirusTest, PushedVirusSlowsAndStops) {
    G_ObjVirus* v = virus(30, false);
    v->addMove(10, 0);
    EXPECT_FLOAT_EQ(v->getMoveSpeed(), 10);
    float expected = 10, x = 1500;
    int moves = 0;
    while (v->getMoveSpeed() > 0 && moves < 100) {
        // The move uses the current speed and the slowdown follows, so the first step is a full 10
        // and the second 9.6.
        x += expected;
        v->updateMove();
        EXPECT_NEAR(v->getPositionX(), x, 1e-2);
        expected *= 0.96f;
        ++moves;
    }
    EXPECT_EQ(moves, 40);   // 10 x 0.96^39 is about 2.04, the next below 2
    // Two pushes add as vectors.
    v->addMove(3, 0);
    v->addMove(4, kPi / 2);
    EXPECT_NEAR(v->getMoveSpeed(), 5, 1e-4);
    EXPECT_NEAR(v->getMoveAngle(), std::atan2(4.0f, 3.0f), 1e-4);
}

TEST_F(ChestVirusTest, AnEmptiedVirusBurstsEvenWithoutItsAnimations) {
    // This has to come before virus(), because the core is already looked up by the time that
    // helper returns.
    withoutShipped({"ani/virus_core.ExportJson", "ani/virus_die.ExportJson", "ani/virus_thron.ExportJson"});
    G_ObjVirus* v = virus(2, false);
    EXPECT_EQ(v->getCore(), nullptr);
    v->addVal(-2, true);
    EXPECT_TRUE(v->isHit());
    v->update(0.02f);   // the missing core counts as a finished hit
    EXPECT_EQ(v->getState(), G_ObjVirus::STATE_EMPTIED);
    v->update(0.02f);
    v->update(0.02f);
    EXPECT_EQ(v->getState(), G_ObjVirus::STATE_FINISHED);
}

TEST_F(ChestVirusTest, WithItsCoreAVirusWaitsForTheHitToEnd) {
    eng::arm::ArmatureData a = eng::testing::armature("virus_core", 60);
    // Sizes run from 0 to 7, and clips are stored in idle and hit pairs, so the hit for size l has
    // index 2l + 1. A virus of value 2 has size 0, hence index 1 below.
    for (int l = 0; l < 8; ++l) {
        a.animations.push_back(eng::testing::clip("idle" + std::to_string(l), 30, true));
        a.animations.push_back(eng::testing::clip("hit" + std::to_string(l), 12, false));
    }
    ASSERT_TRUE(eng::testing::writeArmatureFile(res().file("ani/virus_core.ExportJson"), {a}));
    G_ObjVirus* v = virus(2, false);
    ASSERT_NE(v->getCore(), nullptr);
    v->addVal(-2, true);
    EXPECT_EQ(v->getCore()->getCurActionIndex(), 1);
    v->update(0.02f);
    EXPECT_EQ(v->getState(), G_ObjVirus::STATE_ALIVE);
    int frames = 0;
    while (v->getState() == G_ObjVirus::STATE_ALIVE && frames < 100) {
        step();
        v->update(0.02f);
        ++frames;
    }
    EXPECT_EQ(v->getState(), G_ObjVirus::STATE_EMPTIED);
    // The hit clip is 12 frames long and does not loop; 10 leaves some slack while still proving
    // that the virus waited for it.
    EXPECT_GE(frames, 10);
}

}  // namespace
