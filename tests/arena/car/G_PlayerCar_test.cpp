// The driver's car: the hero's sprint gauge, the rivals' habits, wheel marks, tails, invincibility
// and death.
#include <gtest/gtest.h>

#include <cmath>

#include "CarWorldFixture.h"
#include "eng/Particles.h"
#include "eng/ProgressTimer.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"

namespace {

using Y_Arcade::G_ObjCar;
using Y_Arcade::G_PlayerCar;

// Base for tests on single cars without a world: each update is called by hand, and the tails,
// shield and gauge that a car puts beside itself go into one plain layer where they can be
// counted.
class PlayerCarTest : public cartest::CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        layer = eng::Node::create();
        scene->addChild(layer);
    }
    // The page's hold on the sprint button: 0.2 s beyond the last frame held.
    static void hold(G_PlayerCar* car, int updates) {
        // The time is renewed before each update, so the sprint cannot lapse during the loop, and
        // it runs on for up to ten updates afterwards.
        for (int i = 0; i < updates; ++i) {
            car->setSprintTime(0.2f);
            car->update(0.02f);
        }
    }
    // An overheated car carries 1000 on top of its heat: 1100 means full and overheated. The
    // remainder gives the 0 to 100 that the gauge shows.
    static float gauge(const G_PlayerCar* car) { return std::fmod(car->getSprintHeat(), 1000.0f); }

    eng::Node* layer = nullptr;
};

TEST_F(PlayerCarTest, GaugeFillsInThreeSecondsAndOverheats) {
    G_PlayerCar* hero = makeCar(layer, 0, 0, 100, 0);
    // Filling takes 150 updates, so 75 of them bring the gauge to 50. The sums are floats, which
    // is why the checks further down stop at 149 and go on at 151 rather than test 150 itself.
    hold(hero, 75);   // 1.5 s
    EXPECT_NEAR(gauge(hero), 50, 0.1);
    EXPECT_FALSE(hero->isSprintBreak());
    EXPECT_FLOAT_EQ(hero->getSpeedRate(), 1.5f);
    hold(hero, 74);
    EXPECT_FALSE(hero->isSprintBreak());
    hold(hero, 2);   // 3 s of holding, give or take one update of float sums
    EXPECT_TRUE(hero->isSprintBreak());
    EXPECT_FLOAT_EQ(hero->getSprintHeat(), 1100);
    hold(hero, 100);   // held on while overheated: stays full
    EXPECT_FLOAT_EQ(hero->getSprintHeat(), 1100);
}

TEST_F(PlayerCarTest, OverheatedGaugeEmptiesInFifteenSecondsOtherwiseTwelve) {
    // The two rates differ: 100 in 750 updates when overheated, 50 in 300 otherwise.
    struct Case {
        int held;          // updates the sprint was held
        int emptyAfter;    // updates of rest until the gauge is 0, within one
        bool overheated;
    };
    const Case cases[] = {
        {151, 750, true},    // full and overheated: 15 s
        {75, 300, false},    // half full: 6 s (12 s from full)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        G_PlayerCar* hero = makeCar(layer, 0, 0, 100, 0);
        hold(hero, c.held);
        // The sprint is still on during most of these updates, so the gauge does not start its
        // rest at exactly 100 or 50. That is why the start is measured afterwards.
        for (int i = 0; i < 10; ++i) hero->update(0.02f);   // the last hold's 0.2 s runs out
        ASSERT_LE(hero->getSprintTime(), 0);
        float start = gauge(hero);
        int rest = 0;
        while (hero->getSprintHeat() > 0 && rest < 2000) {
            EXPECT_EQ(hero->isSprintBreak(), c.overheated) << "the flag clears only at 0";
            hero->update(0.02f);
            ++rest;
        }
        // The rest measured from the value left after the sprint ran out.
        int expected = static_cast<int>(std::lround(c.emptyAfter * start / (c.overheated ? 100 : 50)));
        EXPECT_NEAR(rest, expected, 1);
        EXPECT_FALSE(hero->isSprintBreak());
        EXPECT_FLOAT_EQ(hero->getSpeedRate(), 1.0f);
    }
}

TEST_F(PlayerCarTest, GaugeShowsOnlyWhileItHoldsHeat) {
    ASSERT_TRUE(writeCarDressing());
    G_PlayerCar* hero = makeCar(layer, 0, 0, 100, 0);
    eng::Sprite* g = hero->getGauge();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(hero->getGaugeBar(), nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_FLOAT_EQ(g->getScale(), 0.4f);
    EXPECT_EQ(g->getColor(), eng::Color3B(0, 0, 0));
    hero->setPosition(300, 400);
    hold(hero, 30);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->getOpacity(), 255);
    // The gauge is not a child of the car, so each update has to bring it to the car's position.
    EXPECT_EQ(g->getPosition(), hero->getPosition());
    EXPECT_NEAR(hero->getGaugeBar()->getPercentage(), gauge(hero), 1e-4);
    // Twenty updates outlast the 0.2 s left of the sprint. While it cools the gauge stays visible
    // but dims from 255 to 50.
    for (int i = 0; i < 20; ++i) hero->update(0.02f);
    EXPECT_EQ(g->getOpacity(), 50);
    // 20 s is longer than the 12 s a full gauge needs, so the heat is surely 0 by now.
    for (int i = 0; i < 1000; ++i) hero->update(0.02f);
    EXPECT_FALSE(g->isVisible());
}

// Nobody holds the button for a rival: update() starts its sprints by itself. The test notes each
// change from resting to sprinting and judges the gaps between them.
TEST_F(PlayerCarTest, RivalSprintsAfterTenSecondsThenEveryTwentyFiveToThirtyNine) {
    G_PlayerCar* rival = makeCar(layer, 1, 15, 1);
    std::vector<int> starts;
    std::vector<float> lengths;
    bool sprinting = false;
    // 150 s leaves room for the three starts asked for below: even with the longest gaps the third
    // comes at about 10 + 39 + 39 = 88 s.
    for (int u = 1; u <= 50 * 150; ++u) {
        rival->update(0.02f);
        bool now = rival->getSprintTime() > 0;
        if (now && !sprinting) {
            starts.push_back(u);
            // Read in the update that starts the sprint, before any of it has been used up, so the
            // value is exactly 2 or 3.
            lengths.push_back(rival->getSprintTime());
        }
        sprinting = now;
        if (u % 5 == 0) passSoundGuard();
    }
    ASSERT_GE(starts.size(), 3u);
    // 10 s is 500 updates; float sums may push it to the 501st.
    EXPECT_GE(starts[0], 500);   // not before 10 s of life
    EXPECT_LE(starts[0], 501);
    for (size_t i = 1; i < starts.size(); ++i) {
        float gap = static_cast<float>(starts[i] - starts[i - 1]) * 0.02f;
        EXPECT_GE(gap, 25 - 0.05f);
        EXPECT_LE(gap, 39 + 0.05f);
    }
    for (float l : lengths) EXPECT_TRUE(l == 2 || l == 3) << l;
    // 0.02 more cruising speed for every second of life (each second counted once past it).
    EXPECT_NEAR(rival->getSpeedMax(), 10 + 0.02f * 147, 0.03f);
}

TEST_F(PlayerCarTest, SprintSwitchesActionAndSound) {
    ASSERT_TRUE(writeCarFigure());
    G_PlayerCar* hero = makeCar(layer, 0, 2, 100);
    Y_Arcade::G_AniPlayer* ani = hero->getCarAni();
    hold(hero, 1);
    EXPECT_TRUE(hero->isState(G_ObjCar::CAR_SPEED));
    EXPECT_EQ(ani->getCurActionIndex(), ani->getActionIndex("speed2"));
    EXPECT_EQ(effectPlays("ef_car_speed2"), 1);
    EXPECT_EQ(effectPlays("ef_car_speed1"), 1);
    // Kept because the car forgets its sound when the sprint ends and returns -1; the audio record
    // can then still show that this very sound was stopped.
    int id = hero->getSpeedSound();
    ASSERT_GE(id, 0);
    hold(hero, 10);
    EXPECT_EQ(effectPlays("ef_car_speed2"), 1);   // started once per sprint
    // The last hold's 0.2 s runs out within these ten updates, which ends the sprint.
    for (int i = 0; i < 10; ++i) hero->update(0.02f);
    EXPECT_TRUE(hero->isState(G_ObjCar::CAR_STAND));
    EXPECT_EQ(ani->getCurActionIndex(), ani->getActionIndex("stand2"));
    EXPECT_EQ(hero->getSpeedSound(), -1);
    const eng::AudioRecord::Effect* e = eng::Audio::shared()->record().effect(static_cast<unsigned>(id));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->state, eng::AudioRecord::State::Stopped);
}

TEST_F(PlayerCarTest, TwoWheelMarksEveryThirdUpdateThatFadeAway) {
    ASSERT_TRUE(writeCarFigure());
    ASSERT_TRUE(writeCarDressing());
    eng::Node* under = eng::Node::create();
    scene->addChild(under);
    G_PlayerCar* hero = G_PlayerCar::create();
    hero->setExtraLayer(under, under);
    hero->setId(0);
    hero->setSkin(0);
    hero->setPosition(100, 100);
    scene->addChild(hero);
    // The layer already holds the car's own tails and gauge, so the marks are the children from
    // this index on.
    size_t before = under->getChildrenCount();
    hero->update(0.02f);
    hero->update(0.02f);
    EXPECT_EQ(under->getChildrenCount(), before);
    hero->update(0.02f);
    ASSERT_EQ(under->getChildrenCount(), before + 2);
    // Heading 0: the left wheel bone (-25, -45) lies behind and to the left, the right one behind
    // and to the right; the marks are turned like the car and shrunk to a quarter.
    auto* left = static_cast<eng::Sprite*>(under->getChildren()[before]);
    auto* right = static_cast<eng::Sprite*>(under->getChildren()[before + 1]);
    // The car is still at (100, 100) and faces along x. The wheel lies 45 behind and 25 to the
    // left, which gives (100 - 45, 100 + 25) = (55, 125); the right one mirrors it to y = 75.
    EXPECT_NEAR(left->getPositionX(), 55, 1e-3);
    EXPECT_NEAR(left->getPositionY(), 125, 1e-3);
    EXPECT_NEAR(right->getPositionX(), 55, 1e-3);
    EXPECT_NEAR(right->getPositionY(), 75, 1e-3);
    EXPECT_FLOAT_EQ(left->getRotation(), 90);
    EXPECT_FLOAT_EQ(left->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(left->getScaleY(), 0.25f);
    EXPECT_EQ(left->getTexture(), hero->getMarkSrc()->getTexture());
    // The mark leaves the layer during this test and must stay readable after that.
    left->retain();
    step(25);   // 0.5 s of standing
    EXPECT_EQ(left->getOpacity(), 255);
    // 0.6 s is inside the fade, which runs from 0.5 to 0.7 s.
    step(5);
    EXPECT_LT(left->getOpacity(), 255);
    step(5);   // faded and gone after 0.7 s
    EXPECT_EQ(left->getOpacity(), 0);
    EXPECT_EQ(left->getParent(), nullptr);
    left->release();
}

// Missing pictures give null members rather than a failure, and update() has to cope with each of
// them.
TEST_F(PlayerCarTest, WithoutItsPicturesACarLaysNoMarksAndDrivesOn) {
    G_PlayerCar* car = makeCar(layer, 0);
    EXPECT_EQ(car->getMarkSrc(), nullptr);
    EXPECT_EQ(car->getTail(0), nullptr);
    // The gauge's ring picture ships (the revive offer's countdown uses it too): only the car's own
    // pictures are missing here.
    EXPECT_NE(car->getGauge(), nullptr);
    EXPECT_EQ(car->getInviAni(), nullptr);
    size_t before = layer->getChildrenCount();
    // Thirty updates would be ten turns of laying marks.
    for (int i = 0; i < 30; ++i) car->update(0.02f);
    EXPECT_EQ(layer->getChildrenCount(), before);
    EXPECT_GT(car->getPositionX(), 0);
}

// Both tails are there all the time, and the sprint only swaps which one is visible. They belong
// to the layer, so the car has to place them itself.
TEST_F(PlayerCarTest, TailFollowsBehindAndSwitchesWhileSprinting) {
    ASSERT_TRUE(writeCarDressing());
    G_PlayerCar* hero = makeCar(layer, 0, 0, 100, 0);
    eng::Particles* normal = hero->getTail(0);
    eng::Particles* sprint = hero->getTail(1);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(sprint, nullptr);
    EXPECT_EQ(normal->getParent(), layer);
    EXPECT_EQ(normal->getPositionType(), eng::Particles::PositionType::Relative);
    hero->setPosition(500, 500);
    hero->setAngle(1.5707964f, false);
    hero->update(0.02f);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(sprint->isVisible());
    EXPECT_NEAR(normal->getPositionX(), 500, 1e-3);
    // The car faces up the y axis, so 30 points behind it is 500 - 30 = 470.
    EXPECT_NEAR(normal->getPositionY(), 470, 1e-3);
    hold(hero, 2);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(sprint->isVisible());
}

TEST_F(PlayerCarTest, ReviveRefillsAndShieldsForThreeSeconds) {
    ASSERT_TRUE(writeCarDressing());
    G_PlayerCar* hero = makeCar(layer, 0, 0, 100, 0);
    Y_Arcade::G_AniPlayer* shield = hero->getInviAni();
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->getScale(), 0.75f);
    EXPECT_FALSE(shield->isVisible());
    // Emptied first, so the 100 afterwards can only come from the revive.
    hero->setHp(0);
    hero->doRevive();
    EXPECT_EQ(hero->getHp(), 100);
    EXPECT_TRUE(hero->isInvincible());
    hero->setPosition(40, 60);
    hero->update(0.02f);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_EQ(shield->getPosition(), eng::Vec2(40, 60));
    // Starts at 1 for the update already made above. 3 s is 150 updates, give or take one for the
    // float sums.
    int updates = 1;
    while (hero->isInvincible()) {
        hero->update(0.02f);
        ++updates;
    }
    EXPECT_NEAR(updates, 150, 1);
    EXPECT_FALSE(shield->isVisible());
}

// Death has two stages. setDead() hides the car and its tail and stops its movement and its clock,
// while the effects still exist; doDie() then stops the sound and takes the effects out of the
// layer.
TEST_F(PlayerCarTest, DeadCarStandsStillAndDyingTakesItsEffectsAway) {
    ASSERT_TRUE(writeCarFigure());
    ASSERT_TRUE(writeCarDressing());
    G_PlayerCar* rival = makeCar(layer, 1, 15, 1);
    for (int i = 0; i < 60; ++i) rival->update(0.02f);
    EXPECT_EQ(rival->getScore(), 2);   // int(2 x 1.2 s)
    // Starts a sprint by hand, so that a sound is playing for doDie() to stop.
    rival->setSprintTime(2);
    rival->update(0.02f);
    ASSERT_GE(rival->getSpeedSound(), 0);
    rival->setDead(true);
    EXPECT_FALSE(rival->getCarAni()->isVisible());
    EXPECT_FALSE(rival->getTail(0)->isVisible());
    eng::Vec2 at = rival->getPosition();
    float drive = rival->getDriveTime();
    rival->update(0.02f);
    EXPECT_EQ(rival->getPosition(), at);
    EXPECT_EQ(rival->getDriveTime(), drive);
    // Counted after setDead(), so the difference of four is the work of doDie() alone.
    size_t before = layer->getChildrenCount();
    rival->doDie();
    EXPECT_EQ(rival->getSpeedSound(), -1);
    EXPECT_EQ(rival->getTail(0), nullptr);
    EXPECT_EQ(rival->getInviAni(), nullptr);
    EXPECT_EQ(rival->getGauge(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), before - 4);   // two tails, the shield and the gauge
}

}  // namespace
