// Food pellets: value and scale, pulsing, aging only out of sight, respawn times, flights.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/ArenaFixture.h"
#include "arena/G_ObjFood.h"
#include "arena/G_Player.h"

namespace {

using Y_Arcade::G_ObjFood;

// A player whose place the test sets directly, so a flight has an exactly known goal.
struct Target : Y_Arcade::G_Player {
    eng::Vec2 pos;
    eng::Vec2 getPos() const override { return pos; }
};

class FoodTest : public arenatest::ArenaFixture {
protected:
    // The base SetUp() must run first, as it creates the scene. Pellets hang two nodes deep, so
    // moving world shifts them on screen while their own positions stay.
    void SetUp() override {
        ArenaFixture::SetUp();
        world = eng::Node::create();
        layer = eng::Node::create();
        world->addChild(layer);
        scene->addChild(world);
    }
    G_ObjFood* pellet(int value, bool debris, eng::Vec2 at) {
        G_ObjFood* f = G_ObjFood::create();
        f->setActionArea(eng::Rect(0, 0, 3072, 3072));
        f->doBorn(0, value, debris);
        // Set after doBorn(), so the test's place is the one that holds.
        f->setPosition(at);
        layer->addChild(f);
        return f;
    }
    eng::Node* world = nullptr;
    eng::Node* layer = nullptr;
};

TEST_F(FoodTest, ScaleFollowsTheValueAndBigPelletsPulse) {
    struct Case {
        int value;
        float scale;
        bool lure;
    } cases[] = {{150, 0.5f, false}, {151, 0.52f, false}, {250, 0.7f, false}, {400, 0.81623f, false},
                 {499, 0.87363f, false}, {500, 0.87417f, true}, {599, 0.92379f, true}};
    for (const Case& c : cases) {
        G_ObjFood* f = pellet(c.value, false, {100, 100});
        EXPECT_NEAR(f->getBaseScale(), c.scale, 1e-4) << c.value;
        EXPECT_EQ(f->canLurePlayer(), c.lure) << c.value;
        // One update off the base scale is enough to count as pulsing.
        bool changed = false;
        for (int i = 0; i < 10; ++i) {
            f->update(0.02f);
            changed |= std::fabs(f->getScale() - f->getBaseScale()) > 1e-6;
        }
        EXPECT_EQ(changed, c.value >= 500) << c.value;
    }
}

TEST_F(FoodTest, OrdinaryPelletsAgeOnlyOutOfSight) {
    G_ObjFood* seen = pellet(260, false, {500, 300});
    G_ObjFood* unseen = pellet(260, false, {2900, 2900});
    G_ObjFood* debris = pellet(450, true, {2900, 2800});
    EXPECT_EQ(seen->getInCamare(), 0);
    EXPECT_EQ(unseen->getInCamare(), 2);
    float life = unseen->getLifeTime();
    EXPECT_GE(life, 15);
    EXPECT_LE(life, 24);
    int frames = 0;
    // The cap is 40 s of updates, well over the longest life of 24 s, so a pellet that never dies
    // fails the test instead of hanging it.
    while (!unseen->isDie() && frames < 2000) {
        unseen->update(0.02f);
        seen->update(0.02f);
        debris->update(0.02f);
        ++frames;
    }
    // The tolerance covers the one frame of 0.02 s by which death can trail the exact life.
    EXPECT_NEAR(frames * 0.02f, life, 0.03f);
    // Another 30 s outlasts any life an ordinary pellet can draw. The debris stays although it is
    // out of sight too.
    for (int i = 0; i < 1500; ++i) seen->update(0.02f), debris->update(0.02f);
    EXPECT_FALSE(seen->isDie());
    EXPECT_FALSE(debris->isDie());

    // Back 4 to 5.98 s later, somewhere in the area.
    float revive = unseen->getReviveTime();
    EXPECT_GE(revive, 4.0f);
    EXPECT_LE(revive, 5.98f + 1e-4f);
    int back = 0;
    while (unseen->isDie() && back < 400) unseen->update(0.02f), ++back;
    EXPECT_NEAR(back * 0.02f, revive, 0.03f);
    EXPECT_FALSE(unseen->isDeathDebris());
    EXPECT_GE(unseen->getValue(), 250);

    // A world moved so the pellet is near the screen counts as band 1.
    world->setPosition(-1700, -1700);
    // The shifted world puts this pellet at (1200, 1100), nearer than the band 2 pellet above.
    EXPECT_EQ(pellet(300, false, {2900, 2800})->getInCamare(), 1);
}

TEST_F(FoodTest, DeathTimesAndDebrisNeverReturns) {
    G_ObjFood* f = pellet(300, false, {100, 100});
    f->setDie(2.0f);
    int n = 0;
    while (f->isDie() && n < 500) f->update(0.02f), ++n;
    // 2 s at 0.02 s an update.
    EXPECT_EQ(n, 100);
    G_ObjFood* d = pellet(300, true, {100, 100});
    d->setDie(2.0f);
    // 20 s, ten times the delay given to setDie().
    for (int i = 0; i < 1000; ++i) d->update(0.02f);
    EXPECT_TRUE(d->isDie());
    EXPECT_TRUE(d->isDeathDebris());
}

TEST_F(FoodTest, FlightToAPlayerAcceleratesAndStopsWhenTheTargetDies) {
    Target t;
    t.pos = {1000, 100};
    G_ObjFood* f = pellet(300, false, {100, 100});
    // Starts at speed 0 and gains 2 per update; the speed is in units per update, not per second.
    f->setMove_player(&t, 0, 2);
    EXPECT_FALSE(f->canBeEaten());
    float x[4];
    for (float& v : x) {
        f->update(0.02f);
        v = f->getPositionX();
    }
    EXPECT_FLOAT_EQ(x[0], 100);   // speed 0 first, then 2, 4, 6
    EXPECT_FLOAT_EQ(x[1], 102);
    EXPECT_FLOAT_EQ(x[2], 106);
    EXPECT_FLOAT_EQ(x[3], 112);
    // The next step would have been 8, to 120. A dead target ends the flight on the spot and makes
    // the pellet edible again.
    t.setDie(3, nullptr, 0);
    f->update(0.02f);
    EXPECT_FLOAT_EQ(f->getPositionX(), 112);
    EXPECT_TRUE(f->canBeEaten());

    // Arriving: the pellet lands on the target and the flight ends.
    Target near;
    near.pos = {113, 100};
    // The target is 1 unit away and the speed is 5, so an unchecked step would overshoot to 117.
    f->setMove_player(&near, 5, 0);
    EXPECT_TRUE(f->updateMove(0.02f));
    EXPECT_EQ(f->getPosition(), near.pos);
    EXPECT_TRUE(f->canBeEaten());
}

TEST_F(FoodTest, TimedBurstEndsAfterItsSteps) {
    G_ObjFood* f = pellet(300, false, {0, 0});
    // The 10.7 is cut to 10 whole steps. The speed falls by 4.5 a step, from 45 to 4.5, which adds
    // up to 247.5 along x.
    f->setMove_time(10.7f, 45, -4.5f, 0);
    EXPECT_EQ(f->getMoveSteps(), 10);
    float expected = 0;
    for (int i = 0; i < 10; ++i) {
        expected += 45 - 4.5f * static_cast<float>(i);
        bool ended = f->updateMove(0.02f);
        EXPECT_EQ(ended, i == 9) << i;
        EXPECT_FLOAT_EQ(f->getPositionX(), expected);
    }
    // True marks the ending step alone; later calls return false and move nothing.
    EXPECT_FALSE(f->updateMove(0.02f));
    EXPECT_FLOAT_EQ(f->getPositionX(), expected);
}

}  // namespace
