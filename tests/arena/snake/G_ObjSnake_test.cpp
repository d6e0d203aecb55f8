// The snake body: turning, sizes, length limits, path and segments, collision and avoidance tests.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/ArenaFixture.h"
#include "arena/snake/SnakeTestSupport.h"
#include "arena/snake/G_ObjSnake.h"
#include "eng/Sprite.h"
#include "testing/ImageFiles.h"

namespace {

using Y_Arcade::G_ObjSnake;
using Y_Arcade::G_PlayerSnake;
// One degree in radians, so the tables can be written in degrees while the snake works in radians.
constexpr float kDeg = 0.017453292f;

class SnakeBodyTest : public arenatest::ArenaFixture {};

TEST_F(SnakeBodyTest, TurningStepsNineDegreesWithTheStatedWrapCases) {
    // A step is at most 9 degrees and the last one lands on the target: 90 to 120 goes 99, 108,
    // 117, then the remaining 3. A gap of half a degree is left alone. From 350 to 5 the raw
    // difference is -345, more than half a turn, so the snake turns upwards through 359 and 368,
    // stored as 8, and then back 3 to 5.
    struct Case {
        float from, to;
        std::vector<float> headings;   // degrees after each updateAngle
    } cases[] = {
        {0, 5, {5}},
        {0, 0.5f, {0, 0}},
        {350, 5, {359, 8, 5}},          // the difference is taken without wrapping
        {359.5f, 0, {359.5f}},
        {90, 120, {99, 108, 117, 120}},
        {120, 90, {111, 102, 93, 90}},
    };
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, 0);
    for (const Case& c : cases) {
        s->setAngle(c.from * kDeg, false);
        // Without smoothing, setAngle changes the heading at once; with it, only the target is set
        // and updateAngle does the turning. The first call therefore clears what the previous case
        // left on this shared snake.
        s->setAngle(c.to * kDeg, true);
        for (size_t i = 0; i < c.headings.size(); ++i) {
            s->updateAngle();
            EXPECT_NEAR(s->getAngle() / kDeg, c.headings[i], 1e-3) << c.from << " -> " << c.to << " step " << i;
        }
    }
    // A target exactly opposite turns by -9 degrees.
    s->setAngle(0, false);
    s->setAngle(G_ObjSnake::kPi, true);
    s->updateAngle();
    EXPECT_NEAR(s->getAngle() / kDeg, 351, 1e-3);
    s->setAngle(-kDeg, false);
    // Headings are kept from 0 up to 360 degrees, so -1 reads back as 359.
    EXPECT_NEAR(s->getAngle() / kDeg, 359, 1e-3);
}

TEST_F(SnakeBodyTest, HeadScalesByModeAndHeadKind) {
    // For ordinary heads the scale levels off at 1.5 in mode 0 and 0.5 in mode 2. Head 18 is a
    // quarter larger than an ordinary one in both: 1.3 x 1.25 = 1.625 and 0.381818 x 1.25 =
    // 0.477273.
    struct Case {
        int mode, head, len;
        float scale;
    } cases[] = {
        {0, 0, 250, 1.3f},  {0, 0, 10000, 1.5f}, {0, 0, 4, 0.316f},  {2, 0, 100, 0.381818f},
        {2, 0, 10000, 0.5f}, {0, 18, 250, 1.625f}, {2, 18, 100, 0.477273f}, {2, 20, 10000, 0.9f},
        {0, 19, 250, 2.5f},
    };
    for (const Case& c : cases) {
        setMode(c.mode);
        G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, c.head);
        EXPECT_NEAR(s->getHeadScale(c.len), c.scale, 1e-4) << c.mode << "/" << c.head << "/" << c.len;
    }
    setMode(0);
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, 19);
    // The radius getters take a scale, so passing 1 gives the unscaled size. A negative scale
    // stands for the snake's current one, as the ordinary head shows below with 50 times its
    // scale.
    EXPECT_NEAR(s->getHeadRadius(1), 30.000002f, 1e-6);
    EXPECT_NEAR(s->getBodyRadius(1), 75, 1e-6);
    G_PlayerSnake* n = arenatest::makeSnake(nullptr, 1, 0);
    EXPECT_NEAR(n->getHeadRadius(-1), n->getCurHeadScale() * 50, 1e-6);
    EXPECT_NEAR(n->getHeadHeight(), 40 * n->getCurHeadScale(), 1e-4);
}

TEST_F(SnakeBodyTest, LengthLimitsClamp) {
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, 0);
    s->setLenLimit(4, 250);
    s->setLen(1000);
    EXPECT_EQ(s->getLen(), 250);
    s->setLen(0);
    EXPECT_EQ(s->getLen(), 4);
    s->setLenLimit(10, 20);   // the current length is not clamped by new limits
    EXPECT_EQ(s->getLen(), 4);
}

TEST_F(SnakeBodyTest, PathIsFourPointsASegmentAndShrinksAtEitherEnd) {
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, 0);
    s->initBody({500, 500}, 0, 5);
    for (int i = 0; i < 30; ++i) s->updateMove(5, s->getActionArea());
    ASSERT_EQ(s->getPath().size(), 20u);
    ASSERT_EQ(s->getBodies().size(), 5u);
    // Segment k sits on path point 4k + 3, the last of its four: segment 0 on point 3, segment 4
    // on point 19, the end of the path.
    for (size_t k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(s->getBodies()[k]->getPositionX(), s->getPath()[4 * k + 3].x);

    // Copied before the cut, because removing the front segment drops points 0 to 3 and this one
    // becomes the new head position.
    auto fifth = s->getPath()[4];
    s->addBody(-1, false);   // the head steps back along its trail
    EXPECT_EQ(s->getLen(), 4);
    EXPECT_EQ(s->getPath().size(), 16u);
    EXPECT_FLOAT_EQ(s->getHeadPos_show().x, fifth.x);

    auto last = s->getPath().back();
    s->addBody(3, true);
    // Three more segments add 12 points to the 16. They repeat the old end point, so the new tail
    // starts stacked there and spreads out as the snake moves.
    EXPECT_EQ(s->getPath().size(), 28u);
    EXPECT_FLOAT_EQ(s->getPath().back().x, last.x);
    // addBody changes the path at once; the segment sprites are counted after the next updateMove,
    // which brings them in line with the new length.
    s->updateMove(5, s->getActionArea());
    EXPECT_EQ(s->getBodies().size(), 7u);
    s->addBody(-2, true);   // the last point stays
    EXPECT_EQ(s->getPath().size(), 20u);
    s->updateMove(5, s->getActionArea());
    EXPECT_EQ(s->getBodies().size(), 5u);
    // Shrinking from 7 to 5 has to take the dropped sprites out of the layer too, or they would
    // stay on screen behind the snake.
    EXPECT_EQ(s->getBodyLayer()->getChildrenCount(), 5);
}

TEST_F(SnakeBodyTest, MovesAreClampedToTheArea) {
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, 0, {0, 0, 1000, 1000});
    s->initBody({990, 500}, 0, 4);
    // Ten moves of 5 from x 990 would reach 1040, so the head has to be held at the border of
    // 1000.
    for (int i = 0; i < 10; ++i) s->updateMove(5, s->getActionArea());
    EXPECT_FLOAT_EQ(s->getHeadPos_show().x, 1000);
    EXPECT_NE(s->getCollisionFlag(s->getActionArea(), 1) & Y_Arcade::COLLISION_RIGHT, 0);
}

TEST_F(SnakeBodyTest, HeadOnAndBodyContacts) {
    G_PlayerSnake* a = arenatest::makeSnake(nullptr, 1, 0);
    G_PlayerSnake* b = arenatest::makeSnake(nullptr, 2, 0);
    arenatest::layStraight(a, {500, 1000}, 0, 10);
    // Equal heads meeting: 3 from both sides.
    arenatest::layStraight(b, {a->getHeadPos().x + 2 * a->getHeadHeight() + 20, 1000}, 3.1415927f, 10);
    b->setAngle(3.1415927f, false);
    // The head's contact point lies one head height ahead of the point given to moveBodys. Adding
    // that height puts the two contact points 10 apart, well within the combined radii.
    b->moveBodys(a->getHeadPos() + eng::Vec2(10 + b->getHeadHeight(), 0));
    float r = a->getHeadRadius(-1) + b->getHeadRadius(-1);
    EXPECT_EQ(a->checkKill(b, r), G_ObjSnake::KILL_BOTH);
    EXPECT_EQ(b->checkKill(a, r), G_ObjSnake::KILL_BOTH);
    // A longer head wins: 1 from its side, 2 from the shorter one's.
    a->setLen(11);
    EXPECT_EQ(a->checkKill(b, r), G_ObjSnake::KILL_OTHER);
    EXPECT_EQ(b->checkKill(a, r), G_ObjSnake::KILL_SELF);
    // A head on a body segment: the body's owner kills.
    G_PlayerSnake* c = arenatest::makeSnake(nullptr, 3, 0);
    arenatest::layStraight(c, {200, 2000}, 0, 10);
    eng::Vec2 seg = c->getBodies()[5]->getPosition();
    b->moveBodys(seg + eng::Vec2(b->getHeadHeight(), 0));
    EXPECT_TRUE(b->isInForceArea(c));
    EXPECT_EQ(c->checkKill(b, r), G_ObjSnake::KILL_OTHER);
    // The radius is passed squared, so the running nearest distance is squared as well. It starts
    // at a million points squared, above any distance in this arena, so that the first contact can
    // replace it.
    float nearest = 1e12f;
    eng::Vec2 where;
    EXPECT_EQ(b->checkKilled(c, r * r, nearest, where), 1);
}

TEST_F(SnakeBodyTest, EdgeWarningsTurnAwayFromTheBorder) {
    // The points lie 50 from an edge with a warning margin of 100. The flag says which edges are
    // near, and a corner sets two bits; steering is separate, so the last row still reports the
    // left edge but keeps its heading.
    struct Case {
        eng::Vec2 at;
        float heading, target;
        int flag;
    } cases[] = {
        {{50, 500}, 180, 0, Y_Arcade::COLLISION_LEFT},
        {{950, 500}, 0, 180, Y_Arcade::COLLISION_RIGHT},
        {{500, 50}, 270, 90, Y_Arcade::COLLISION_BOTTOM},
        {{500, 950}, 90, 270, Y_Arcade::COLLISION_TOP},
        {{50, 50}, 225, 45, Y_Arcade::COLLISION_LEFT | Y_Arcade::COLLISION_BOTTOM},
        {{950, 50}, 315, 135, Y_Arcade::COLLISION_RIGHT | Y_Arcade::COLLISION_BOTTOM},
        {{50, 950}, 135, 315, Y_Arcade::COLLISION_LEFT | Y_Arcade::COLLISION_TOP},
        {{50, 500}, 0, 0, Y_Arcade::COLLISION_LEFT},   // already heading away: unchanged
    };
    // Head 19 has a far bigger body, yet it must get the same flags and targets as the ordinary
    // head.
    for (int head : {0, 19}) {
        for (const Case& c : cases) {
            G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, head, {0, 0, 1000, 1000});
            s->initBody(c.at, c.heading * kDeg, 4);
            s->moveBodys(c.at);
            // The qualified call goes to the base class and skips the player's own checkWarning,
            // whose cooldown timer would otherwise take part in this test.
            EXPECT_EQ(s->G_ObjSnake::checkWarning(s->getActionArea(), 100), c.flag) << head << " " << c.heading;
            EXPECT_NEAR(s->getTargetAngle() / kDeg, c.target, 1e-3) << head << " " << c.heading;
            EXPECT_NEAR(s->getAngle() / kDeg, c.heading, 1e-3);   // set smoothly
        }
    }
}

TEST_F(SnakeBodyTest, BodyRepelsAnotherHead) {
    G_PlayerSnake* wall = arenatest::makeSnake(nullptr, 1, 0);
    arenatest::layStraight(wall, {500, 1000}, 0, 30);
    G_PlayerSnake* other = arenatest::makeSnake(nullptr, 2, 0);
    other->initBody({700, 900}, 90 * kDeg, 4);
    // Subtracting the head height puts the front of the head at y 940, 60 below the wall at 1000
    // and inside the warning distance of 150. The far snake further down is about 800 away.
    other->moveBodys({700, 940 - other->getHeadHeight()});
    EXPECT_TRUE(wall->checkWarning2(other, 150));
    float t = other->getTargetAngle() / kDeg;
    EXPECT_GT(t, 180);   // turned back down, away from the body above
    EXPECT_LT(t, 360);
    G_PlayerSnake* far = arenatest::makeSnake(nullptr, 3, 0);
    far->initBody({700, 200}, 90 * kDeg, 4);
    far->moveBodys({700, 200});
    EXPECT_FALSE(wall->checkWarning2(far, 150));
}

TEST_F(SnakeBodyTest, SkinStripsCutFramesAndAMissingStripGivesZeroSizedSegments) {
    // No strip in the resources: zero-size segments that still take part in every rule.
    std::set<std::string> bareTree = {"ani/snake_head.ExportJson"};
    for (int row = 0; row < 22; ++row) bareTree.insert("img/snake/skin_" + std::to_string(row) + ".png");
    withoutShipped(bareTree);
    G_PlayerSnake* bare = arenatest::makeSnake(nullptr, 1, 0);
    EXPECT_EQ(bare->getFrameWidth(), 0);
    EXPECT_EQ(bare->getFrameHeight(), 0);
    ASSERT_EQ(bare->getBodies().size(), 4u);
    EXPECT_EQ(bare->getBodies()[0]->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(bare->getHeadAni(), nullptr);
    EXPECT_NE(bare->getNameLabel(), nullptr);   // the built resources ship the label fonts

    ASSERT_TRUE(eng::testing::writePng(res().file("img/snake/skin_0.png"), 256, 64));   // 4 frames
    ASSERT_TRUE(eng::testing::writePng(res().file("img/snake/skin_3.png"), 64, 64));    // -1: mirrored
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, 0);
    EXPECT_EQ(s->getFrameWidth(), 64);
    EXPECT_EQ(s->getFrameCount(), 4);
    // Segments take the frames in turn: 5 modulo 4 is 1, so the cut starts at x 64. The one-frame
    // strip below always starts at 0 and mirrors through its negative width.
    EXPECT_EQ(s->createBody(5)->getTextureRect(), eng::Rect(64, 0, 64, 64));
    G_PlayerSnake* m = arenatest::makeSnake(nullptr, 1, 3);
    EXPECT_EQ(m->getFrameWidth(), -64);
    EXPECT_EQ(m->createBody(5)->getTextureRect(), eng::Rect(0, 0, -64, 64));
}

TEST_F(SnakeBodyTest, OneSegmentBossesPlaceItBesideTheHead) {
    for (int head : {19, 20}) {
        G_PlayerSnake* s = arenatest::makeSnake(nullptr, 1, head);
        s->initBody({1000, 1000}, 0, 40);
        // The path still has four points for each of the 40 units of length, although a single
        // sprite is shown. Code that works from the path must not take the sprite count as the
        // length.
        EXPECT_EQ(s->getPath().size(), 160u);
        ASSERT_EQ(s->getBodies().size(), 1u);
        s->updateMove(5, s->getActionArea());
        float scale = s->getCurHeadScale();
        // The head has moved 5, to 1005, heading along x. Head 20 carries its segment 10 scaled
        // points ahead and head 19 carries it 20 behind.
        float expected = 1005 + (head == 20 ? 10 : -20) * scale;
        EXPECT_NEAR(s->getBodies()[0]->getPositionX(), expected, 1e-3);
        EXPECT_NEAR(s->getBodies()[0]->getScale(), scale * 1.5f, 1e-5);
        // The area is the width of the body circle, twice the body radius of 75 times the scale.
        EXPECT_NEAR(s->getForceArea().size.width, 2 * scale * 75, 1e-3);
    }
}

}  // namespace
