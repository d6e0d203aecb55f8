// The car body: collision circles from the range box, eased speed, turning, hit points and the
// circle test.
#include <gtest/gtest.h>

#include <cmath>

#include "CarWorldFixture.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "framework/G_AniPlayer.h"

namespace {

using Y_Arcade::G_ObjCar;
using Y_Arcade::G_PlayerCar;

constexpr float kPi = 3.1415927f;

class ObjCarTest : public cartest::CarFixture {};

// A car whose range bone shows box `display` of the stand-in armature.
G_PlayerCar* carWithBox(eng::Node* parent, int display) {
    G_PlayerCar* c = G_PlayerCar::create();
    auto* arm = static_cast<eng::arm::Armature*>(c->getCarAni()->getDisplay());
    arm->bone("range")->changeDisplay(display, true);
    c->setSkin(0);
    parent->addChild(c);
    return c;
}

TEST_F(ObjCarTest, RangeBoxGivesItsCircles) {
    ASSERT_TRUE(writeCarFigure());
    struct Case {
        int display;
        const char* box;
        std::vector<G_ObjCar::ColCircle> circles;
    };
    const Case cases[] = {
        {0, "60x120: taller", {{30, 3 * kPi / 2, 30, 0, -30}, {30, kPi / 2, 30, 0, 30}}},
        {1, "100x108: within 4 of square", {{0, 0, 54, 0, 0}}},
        {2, "100x110: taller by more than 4", {{5, 3 * kPi / 2, 50, 0, -5}, {5, kPi / 2, 50, 0, 5}}},
        {3, "120x60: wider", {{30, kPi, 30, -30, 0}, {30, 0, 30, 30, 0}}},
        {4, "108x100: within 4 of square", {{0, 0, 54, 0, 0}}},
        {5, "80x80: square", {{0, 0, 40, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        G_PlayerCar* car = carWithBox(scene, c.display);
        const eng::Rect& box = cartest::rangeBoxes()[static_cast<size_t>(c.display)];
        EXPECT_EQ(car->getArea_col(), box);
        const auto& got = car->getColCircles();
        ASSERT_EQ(got.size(), c.circles.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].dist, c.circles[i].dist);
            EXPECT_FLOAT_EQ(got[i].angle, c.circles[i].angle);
            EXPECT_FLOAT_EQ(got[i].radius, c.circles[i].radius);
            EXPECT_FLOAT_EQ(got[i].x, c.circles[i].x);
            EXPECT_FLOAT_EQ(got[i].y, c.circles[i].y);
        }
    }
}

TEST_F(ObjCarTest, WithoutArmatureOneCircleOfRadiusZero) {
    G_PlayerCar* car = makeCar(scene, 1);
    EXPECT_EQ(car->getCarAni(), nullptr);
    EXPECT_EQ(car->setSkin(), 0);
    ASSERT_EQ(car->getColCircles().size(), 1u);
    EXPECT_EQ(car->getColCircles()[0].radius, 0);
    // Such cars never collide, even on one spot.
    G_PlayerCar* other = makeCar(scene, 1);
    float dir = 5;
    EXPECT_FALSE(car->checkCol(other, dir));
    EXPECT_EQ(dir, 0);
}

// The circles turn with the heading, their angle added to it as it is: at heading 0 the two circles
// of a tall box lie across the heading (on the y axis), at heading pi/2 on the x axis.
TEST_F(ObjCarTest, CirclesFollowTheHeadingWithoutQuarterTurn) {
    ASSERT_TRUE(writeCarFigure());
    G_PlayerCar* car = carWithBox(scene, 0);
    car->update(0.02f);
    EXPECT_NEAR(car->getColCircles()[0].x, 0, 1e-4);
    EXPECT_NEAR(car->getColCircles()[0].y, -30, 1e-4);
    car->setAngle(kPi / 2, false);
    car->update(0.02f);
    EXPECT_NEAR(car->getColCircles()[0].x, 30, 1e-4);
    EXPECT_NEAR(car->getColCircles()[0].y, 0, 1e-4);
    EXPECT_NEAR(car->getColCircles()[1].x, -30, 1e-4);
    EXPECT_NEAR(car->getColCircles()[1].y, 0, 1e-4);
}

TEST_F(ObjCarTest, CirclesThatOnlyTouchDoNotCollide) {
    ASSERT_TRUE(writeCarFigure());
    G_PlayerCar* a = carWithBox(scene, 0);   // circles at (0, -30) and (0, 30), radius 30
    G_PlayerCar* b = carWithBox(scene, 0);
    struct Case {
        eng::Vec2 other;
        bool hit;
        float dir;
    };
    const Case cases[] = {
        {{60, 0}, false, 0},             // side by side: centres exactly 60 apart
        {{59.5f, 0}, true, 0},           // half a point closer
        {{0, 120}, false, 0},            // a's upper circle touches b's lower one
        {{0, 119}, true, kPi / 2},
        {{-30, -100}, true, 4.4209323f},  // direction from a to b, in [0, 2pi)
        {{200, 200}, false, 0},
    };
    for (const Case& c : cases) {
        a->setPosition(0, 0);
        b->setPosition(c.other);
        float dir = -1;
        SCOPED_TRACE(testing::Message() << c.other.x << "," << c.other.y);
        EXPECT_EQ(a->checkCol(b, dir), c.hit);
        EXPECT_NEAR(dir, c.dir, 1e-5);
    }
}

TEST_F(ObjCarTest, SpeedEasesTowardRateTimesMaximum) {
    G_PlayerCar* car = makeCar(nullptr, 1);
    car->setAngle(0, false);
    car->setPosition(0, 0);
    G_ObjCar* body = car;   // the body's own movement step
    int updates = 0;
    while (car->getSpeed() < 10) {
        body->G_ObjCar::update(0.02f);
        ++updates;
    }
    EXPECT_EQ(updates, 50);
    EXPECT_FLOAT_EQ(car->getSpeed(), 10);
    body->G_ObjCar::update(0.02f);
    EXPECT_FLOAT_EQ(car->getSpeed(), 10);   // held at the target
    car->setSpeedRate(1.5f);
    body->G_ObjCar::update(0.02f);
    EXPECT_NEAR(car->getSpeed(), 10.3f, 1e-5);   // step 0.3 toward 15
    for (int i = 0; i < 20; ++i) body->G_ObjCar::update(0.02f);
    EXPECT_FLOAT_EQ(car->getSpeed(), 15);
    car->setSpeedRate(1.0f);
    body->G_ObjCar::update(0.02f);
    EXPECT_NEAR(car->getSpeed(), 14.8f, 1e-5);   // back down by 0.2
    // Position moved along the heading by the speed of each update; rotation 90 - heading in degrees.
    car->setPosition(0, 0);
    car->setAngle(kPi / 2, false);
    body->G_ObjCar::update(0.02f);
    EXPECT_NEAR(car->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(car->getPositionY(), 14.6f, 1e-3);
    EXPECT_NEAR(car->getRotation(), 0, 1e-4);
}

TEST_F(ObjCarTest, TurnsAtMostItsStepTheShortWayRound) {
    G_PlayerCar* car = makeCar(scene, 1);
    car->setAngleAdd(0.15f);
    car->setAngle(0.1f, false);
    car->setAngle(6.2f, true);   // 0.18 away going backwards through 0
    EXPECT_FLOAT_EQ(car->getAngle(), 0.1f);
    car->update(0.02f);
    EXPECT_NEAR(car->getAngle(), 6.2331855f, 1e-5);
    car->update(0.02f);
    EXPECT_FLOAT_EQ(car->getAngle(), 6.2f);
    EXPECT_NEAR(car->getRotation(), 90 - 6.2f * 57.295776f, 1e-3);
}

TEST_F(ObjCarTest, HitPointsStayWithinBounds) {
    G_PlayerCar* car = makeCar(nullptr, 0);
    car->setHpFull(100);
    EXPECT_TRUE(car->addHp(-25));
    EXPECT_TRUE(car->addHp(-25));
    EXPECT_TRUE(car->addHp(-25));
    EXPECT_FALSE(car->addHp(-25));
    EXPECT_EQ(car->getHp(), 0);
    EXPECT_TRUE(car->isHpEmpty());
    EXPECT_FALSE(car->addHp(-25));
    EXPECT_EQ(car->getHp(), 0);

    car->setHpFull(-1);   // refill, same maximum
    EXPECT_EQ(car->getHp(), 100);
    EXPECT_FALSE(car->addHp(-200));
    EXPECT_EQ(car->getHp(), 0);
    car->setHpFull(-1);
    EXPECT_TRUE(car->addHp(50));
    EXPECT_EQ(car->getHp(), 100);   // never above the maximum
    car->setHpMax(40);
    EXPECT_EQ(car->getHp(), 40);
    EXPECT_FLOAT_EQ(car->getHpRate(), 1.0f);
    car->setHp(10);
    EXPECT_FLOAT_EQ(car->getHpRate(), 0.25f);
    car->setHpMax(-5);
    EXPECT_EQ(car->getHpMax(), 0);
    EXPECT_EQ(car->getHp(), 0);
    EXPECT_FLOAT_EQ(car->getHpRate(), 1.0f);   // no maximum: shown full
}

TEST_F(ObjCarTest, SkinPlaysItsStandAndSpeedActions) {
    ASSERT_TRUE(writeCarFigure());
    G_PlayerCar* car = G_PlayerCar::create();
    scene->addChild(car);
    Y_Arcade::G_AniPlayer* ani = car->getCarAni();
    ASSERT_NE(ani, nullptr);
    car->setSkin(3);
    EXPECT_EQ(ani->getCurActionIndex(), ani->getActionIndex("stand3"));
    EXPECT_TRUE(ani->isActionLoop());
    car->setState(G_ObjCar::CAR_SPEED);
    EXPECT_EQ(ani->getCurActionIndex(), ani->getActionIndex("speed3"));
    EXPECT_TRUE(car->isState(G_ObjCar::CAR_SPEED));
    car->setSkin(3);   // the same skin: nothing happens
    EXPECT_EQ(ani->getCurActionIndex(), ani->getActionIndex("speed3"));
    car->setSkin(-1);
    EXPECT_EQ(car->setSkin(), 3);
    car->setSkin(16);
    EXPECT_EQ(ani->getCurActionIndex(), ani->getActionIndex("stand16"));
    car->setSkin(9);   // no stand9: the action shown stays
    EXPECT_EQ(car->setSkin(), 9);
    EXPECT_EQ(ani->getCurActionIndex(), ani->getActionIndex("stand16"));
    EXPECT_EQ(car->getState(), G_ObjCar::CAR_STAND);
}

}  // namespace
