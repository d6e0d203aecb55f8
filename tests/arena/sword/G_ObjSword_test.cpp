// The sword fighter node: figure loading, turning, edge avoidance, the action-state queue, hit
// polygons under the figure's rotation and scale, and strikes fired by the figure's frame events.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/sword/SwordWorldFixture.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "framework/G_AniPlayer.h"
#include "testing/AnimFixtures.h"

namespace {

using Y_Arcade::G_ObjSword;
using Y_Arcade::G_Polygon;

constexpr float kDeg = 0.017453292f;

// A fighter that counts the strikes its figure starts.
class CountingSword : public G_ObjSword {
public:
    ENG_CREATE(CountingSword)
    void doAttack() override { ++strikes; }
    int strikes = 0;
};

class FighterTest : public arenatest::ArenaFixture {
protected:
    CountingSword* makeSword(int skin = 0) {
        CountingSword* s = CountingSword::create();
        scene->addChild(s);
        s->setHead(skin);
        return s;
    }
    // Steps frames, handing finished one-shot actions over after each, as the player's update does.
    void play(G_ObjSword* s, int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            s->updateState(0.02f);
        }
    }
};

TEST_F(FighterTest, SetHeadLoadsTheFigureOnceAndShowsStateZero) {
    G_ObjSword* s = G_ObjSword::create();
    scene->addChild(s);
    EXPECT_EQ(s->getHead(), -1);
    EXPECT_EQ(s->getState(), -1);
    s->setHead(0);
    ASSERT_NE(s->getArmature(), nullptr);
    EXPECT_EQ(s->getAni()->getAniName(), "fight_hero01");
    EXPECT_EQ(s->getState(), G_ObjSword::STATE_SHOW);
    EXPECT_EQ(s->getArmature()->animation()->current(), "001stand");
    eng::arm::Armature* first = s->getArmature();
    s->setHead(0);
    EXPECT_EQ(s->getArmature(), first);   // the same skin again: not reloaded
    s->setHead(3);
    EXPECT_EQ(s->getAni()->getAniName(), "fight_hero04");
    EXPECT_NE(s->getArmature(), first);
    // A skin without a figure leaves the fighter without one (and without hit geometry).
    s->setHead(40);
    EXPECT_EQ(s->getArmature(), nullptr);
    EXPECT_TRUE(s->getCollideZones().empty());
    EXPECT_TRUE(s->getAttackZones().empty());
    EXPECT_FALSE(s->checkAttack(s));
}

TEST_F(FighterTest, TurnsNineDegreesAnUpdateTheShorterWay) {
    struct Case {
        float from, to;    // degrees
        float after;       // heading after one update, degrees
    } cases[] = {
        {100, 100.5f, 100},   // within 1 degree: stays, not snapped
        {100, 105, 105},      // within 9 degrees: snaps onto the target
        {0, 90, 9},
        {90, 0, 81},
        {350, 10, 359},       // through 0, the shorter way
        {10, 350, 1},
        {0, 180, 351},        // exactly half a turn: -9
        {0, 359.5f, 0},       // 359.5 apart counts as close enough
    };
    G_ObjSword* s = G_ObjSword::create();
    for (const Case& c : cases) {
        s->setAngle(c.from * kDeg, false);
        s->setAngle(c.to * kDeg, true);
        EXPECT_NEAR(s->getAngleDst(), c.to * kDeg, 1e-5) << c.from << " -> " << c.to;
        s->updateAngle();
        EXPECT_NEAR(s->getAngle(), c.after * kDeg, 1e-4) << c.from << " -> " << c.to;
    }
    s->setAngle(0, false);
    s->setAngle(90 * kDeg, true);
    int updates = 0;
    while (std::fabs(s->getAngle() - s->getAngleDst()) > 1e-5f && updates < 100) {
        s->updateAngle();
        ++updates;
    }
    EXPECT_EQ(updates, 10);
    // A negative heading is brought into [0, 2pi).
    s->setAngle(-90 * kDeg, false);
    EXPECT_NEAR(s->getAngle(), 270 * kDeg, 1e-4);
}

TEST_F(FighterTest, EdgeAvoidanceTurnsTheTargetBackInside) {
    const eng::Rect area(0, 0, 1000, 1000);
    struct Case {
        eng::Vec2 at;
        float target, expected;   // degrees
        int flags;
    } cases[] = {
        {{50, 500}, 180, 0, Y_Arcade::COLLISION_LEFT},
        {{50, 500}, 0, 0, Y_Arcade::COLLISION_LEFT},              // heading inside: left alone
        {{950, 500}, 10, 180, Y_Arcade::COLLISION_RIGHT},
        {{500, 50}, 270, 90, Y_Arcade::COLLISION_BOTTOM},
        {{500, 950}, 90, 270, Y_Arcade::COLLISION_TOP},
        {{50, 950}, 135, 315, Y_Arcade::COLLISION_LEFT | Y_Arcade::COLLISION_TOP},   // the corner escape
        {{50, 50}, 225, 45, Y_Arcade::COLLISION_LEFT | Y_Arcade::COLLISION_BOTTOM},
        {{950, 950}, 45, 225, Y_Arcade::COLLISION_RIGHT | Y_Arcade::COLLISION_TOP},
        {{50, 950}, 180, 0, Y_Arcade::COLLISION_LEFT | Y_Arcade::COLLISION_TOP},     // out on one axis only
        {{500, 500}, 200, 200, 0},
    };
    G_ObjSword* s = G_ObjSword::create();
    for (const Case& c : cases) {
        s->setPosition(c.at);
        s->setAngle(30 * kDeg, false);
        s->setAngle(c.target * kDeg, true);
        EXPECT_EQ(s->checkWarning(area, 100), c.flags) << c.at.x << "," << c.at.y << " " << c.target;
        EXPECT_NEAR(s->getAngleDst(), c.expected * kDeg, 1e-4) << c.at.x << "," << c.at.y << " " << c.target;
        EXPECT_NEAR(s->getAngle(), 30 * kDeg, 1e-5);   // only the target changes
    }
    // Exactly on the margin counts as inside (strict comparisons).
    s->setPosition(100, 900);
    EXPECT_EQ(s->getCollisionFlag(area, 100), 0);
}

TEST_F(FighterTest, MovesAlongItsHeadingAndSlidesAlongTheEdge) {
    G_ObjSword* s = G_ObjSword::create();
    const eng::Rect area(0, 0, 1000, 1000);
    s->setPosition(500, 500);
    s->setAngle(90 * kDeg, false);
    s->updateMove(3, area);
    EXPECT_NEAR(s->getPositionX(), 500, 1e-3);
    EXPECT_NEAR(s->getPositionY(), 503, 1e-3);
    s->setPosition(1000, 1000);   // in the corner, heading out
    s->setAngle(45 * kDeg, false);
    s->updateMove(6, area);
    EXPECT_EQ(s->getPosition(), eng::Vec2(1000, 1000));
    s->setPosition(1000, 500);
    s->updateMove(6, area);
    EXPECT_EQ(s->getPositionX(), 1000);
    EXPECT_GT(s->getPositionY(), 500);
}

TEST_F(FighterTest, AttackPlaysOnceThenTheQueuedStateLoops) {
    CountingSword* s = makeSword();
    s->setState(G_ObjSword::STATE_PLAY, false);
    EXPECT_EQ(s->getArmature()->animation()->current(), "002run");
    s->setState(G_ObjSword::STATE_PLAY, true);   // already showing: nothing
    EXPECT_EQ(s->getStateNext(), G_ObjSword::STATE_PLAY);
    play(s, 5);
    EXPECT_EQ(s->getState(), G_ObjSword::STATE_PLAY);   // a loop never ends

    s->setState(G_ObjSword::STATE_ATTACK, false);
    s->setState(G_ObjSword::STATE_PLAY, true);
    EXPECT_EQ(s->getState(), G_ObjSword::STATE_ATTACK);
    EXPECT_EQ(s->getStateNext(), G_ObjSword::STATE_PLAY);
    EXPECT_EQ(s->getArmature()->animation()->current(), "003attack");
    play(s, 5);
    // Pressing attack again while it plays changes nothing: the animation is not restarted.
    double frame = s->getArmature()->animation()->currentFrame();
    s->setState(G_ObjSword::STATE_ATTACK, false);
    s->setState(G_ObjSword::STATE_PLAY, true);
    EXPECT_EQ(s->getArmature()->animation()->currentFrame(), frame);
    int frames = 5;
    while (s->getState() == G_ObjSword::STATE_ATTACK && frames < 40) {
        play(s, 1);
        ++frames;
    }
    // 24 frames at 60 fps: 20 updates of 0.02 s.
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 21);
    EXPECT_EQ(s->getState(), G_ObjSword::STATE_PLAY);
    EXPECT_EQ(s->getArmature()->animation()->current(), "002run");
    EXPECT_TRUE(s->getArmature()->animation()->isLooping());
    EXPECT_EQ(s->strikes, 2);
}

TEST_F(FighterTest, TwoFrameEventsOfAnyNameOnAnyBoneStrikeTwice) {
    // The built figure: two "hit" events on the blade at frames 8 and 16.
    CountingSword* s = makeSword(0);
    s->setState(G_ObjSword::STATE_ATTACK, false);
    s->setState(G_ObjSword::STATE_PLAY, true);
    int firstAt = -1, secondAt = -1;
    for (int f = 1; f <= 30; ++f) {
        play(s, 1);
        if (s->strikes == 1 && firstAt < 0) firstAt = f;
        if (s->strikes == 2 && secondAt < 0) secondAt = f;
    }
    EXPECT_EQ(s->strikes, 2);
    EXPECT_EQ(firstAt, 7);    // frame 8 is passed in the 7th update (1.2 frames each)
    EXPECT_EQ(secondAt, 14);
    // A figure whose events have other names, one on no bone at all.
    eng::arm::ArmatureData a = eng::testing::armature("fight_hero10", 60);
    a.bones.push_back(eng::testing::bone("0body"));
    a.animations = {eng::testing::clip("001", 10, true), eng::testing::clip("002", 10, true),
                    eng::testing::clip("003", 12, false, {{3, "swing", ""}, {9, "clang", "0body"}})};
    ASSERT_TRUE(eng::testing::writeArmatureFile(res().file("ani/fight_hero10.ExportJson"), {a}));
    CountingSword* t = makeSword(9);
    ASSERT_NE(t->getArmature(), nullptr);
    t->setState(G_ObjSword::STATE_ATTACK, false);
    t->setState(G_ObjSword::STATE_PLAY, true);
    play(t, 15);
    EXPECT_EQ(t->strikes, 2);
}

TEST_F(FighterTest, PolygonsFollowTheFigureRotationAndScale) {
    G_ObjSword* s = G_ObjSword::create();
    scene->addChild(s);
    s->setHead(0);
    // Unturned, unscaled: the body square of 160 and the blade's sweep, a wedge of 90 degrees out to
    // 300 along -y.
    std::vector<G_Polygon> body = s->getCollideZones(), blade = s->getAttackZones();
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(blade.size(), 1u);
    ASSERT_EQ(body[0].getCount(), 4);
    ASSERT_EQ(blade[0].getCount(), 5);
    EXPECT_NEAR(blade[0].getPoints()[3].y, -300, 1e-3);
    // Heading 180 degrees: rotation 270 - 180 = 90 (clockwise), scale 0.5: the blade tip points to -x.
    s->getAni()->setRotation(90);
    s->getAni()->setScale(0.5f);
    blade = s->getAttackZones();
    body = s->getCollideZones();
    EXPECT_NEAR(blade[0].getPoints()[3].x, -150, 1e-3);
    EXPECT_NEAR(blade[0].getPoints()[3].y, 0, 1e-3);
    eng::Rect box = body[0].getBoundingBox();
    EXPECT_NEAR(box.size.width, 80, 1e-3);
    EXPECT_NEAR(box.getMidX(), 0, 1e-3);
    // Heading 0: rotation 270, scale 0.25: the tip 75 points along +x; 45 degrees turns the square.
    s->getAni()->setRotation(270);
    s->getAni()->setScale(0.25f);
    EXPECT_NEAR(s->getAttackZones()[0].getPoints()[3].x, 75, 1e-3);
    s->getAni()->setRotation(45);
    box = s->getCollideZones()[0].getBoundingBox();
    EXPECT_NEAR(box.size.width, 40 * std::sqrt(2.0f), 1e-3);
}

TEST_F(FighterTest, OnlyLeadingZeroAndOneBonesWithThreeVerticesGiveGeometry) {
    eng::arm::ArmatureData a = eng::testing::armature("fight_hero09", 60);
    a.bones.push_back(eng::testing::withCollider(eng::testing::bone("0body"), {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}));
    a.bones.push_back(eng::testing::withCollider(eng::testing::bone("0foot"), {{0, 0}, {5, 5}}));   // two vertices
    a.bones.push_back(eng::testing::withCollider(eng::testing::bone("2shield"), {{0, 0}, {5, 0}, {0, 5}}));
    a.bones.push_back(eng::testing::withCollider(eng::testing::bone("1blade", "0body", {0, 20}), {{0, 0}, {4, 0}, {0, 30}}));
    a.bones.push_back(eng::testing::bone("1hilt"));   // no collider
    a.animations = {eng::testing::clip("001", 10, true)};
    ASSERT_TRUE(eng::testing::writeArmatureFile(res().file("ani/fight_hero09.ExportJson"), {a}));
    G_ObjSword* s = G_ObjSword::create();
    scene->addChild(s);
    s->setHead(8);
    ASSERT_NE(s->getArmature(), nullptr);
    EXPECT_EQ(s->getCollideZones().size(), 1u);
    std::vector<G_Polygon> blade = s->getAttackZones();
    ASSERT_EQ(blade.size(), 1u);
    // Through the bone chain: the blade bone sits 20 above its parent.
    EXPECT_NEAR(blade[0].getPoints()[2].y, 50, 1e-3);
    EXPECT_TRUE(s->getBoneCalculatedCollisionZones(nullptr).empty());
    EXPECT_TRUE(s->getBoneCalculatedCollisionZones(s->getArmature()->bone("1hilt")).empty());
}

TEST_F(FighterTest, BladeAgainstBodyDecidesTheAttackTest) {
    G_ObjSword* a = G_ObjSword::create();
    G_ObjSword* b = G_ObjSword::create();
    scene->addChild(a);
    scene->addChild(b);
    a->setHead(0);
    b->setHead(1);
    // a faces +x at scale 0.25: its blade sweeps 45 degrees either side from 15 to 75 points out;
    // b's body is 40 wide.
    a->getAni()->setRotation(270);
    a->getAni()->setScale(0.25f);
    b->getAni()->setScale(0.25f);
    struct Case {
        eng::Vec2 other;
        bool hit;
    } cases[] = {{{1060, 1000}, true}, {{1090, 1000}, true}, {{1096, 1000}, false}, {{1050, 1060}, true},
                   {{1000, 1060}, false}, {{940, 1000}, false}};
    a->setPosition(1000, 1000);
    for (const Case& c : cases) {
        b->setPosition(c.other);
        EXPECT_EQ(a->checkAttack(b), c.hit) << c.other.x << "," << c.other.y;
    }
    // Body against blade is not a strike: b's blade points down, away from a.
    b->setPosition(1060, 1000);
    EXPECT_FALSE(b->checkAttack(a));
}

}  // namespace
