// The DragonBones runtime: factory loading and lookup, animation durations, play counts and
// time scale, bone positions through the chain, and displays as ordinary nodes.
#include <cmath>
#include <functional>
#include <string>

#include "MediaFixture.h"
#include "eng/Actions.h"
#include "eng/Sprite.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"
#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"

using namespace eng;
using namespace eng::testing;
using db::Factory;

namespace {

// Gives the tests a loaded plant skeleton at 24 frames per second, whose clips cover the timing
// cases: endless (stand01), once (attack01, die), three laps (burst) and no frames (blink).
// Displays come from the shared factory and move on only while they are in the running scene, so
// the tests add one, play a clip and count steps. One step is 0.02 s, so a second takes 50.
class DragonBonesTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        db::SkeletonData plant = dbSkeleton(
            "plant01_01", 24,
            {dbArmature("plant01_01",
                        {dbClip("stand01", 24, 0), dbClip("attack01", 24, 1), dbClip("die", 12, 1), dbClip("burst", 6, 3),
                         dbClip("blink", 0, 1)},
                        {bone("root"), bone("body2", "root", {0, 40})})});
        // Writes both the skeleton and the atlas file for this base path; the two loads below read
        // them back under the _ske and _tex names.
        ASSERT_TRUE(writeDragonBones(dir.file("animation/plants/plant01_01"), plant));
        ASSERT_TRUE(Factory::shared()->loadSkeleton("animation/plants/plant01_01_ske.json"));
        ASSERT_TRUE(Factory::shared()->loadAtlas("animation/plants/plant01_01_tex.json"));
    }

    // Puts the new display into the scene, without which step() would not advance its clip.
    // Returns null when the factory can't build it, so callers check the result before relying on
    // it.
    db::Display* addPlant() {
        db::Display* d = Factory::shared()->buildDisplay("plant01_01");
        if (d) scene->addChild(d);
        return d;
    }

    // Steps until the clip reports completion and returns the number of steps taken, counted from
    // 1. The check follows the step, so even a clip with no length needs one. A result of -1 means
    // the limit ran out first, which is how an endless clip shows.
    static int stepsToComplete(db::DbAnimation* an, int limit = 1000) {
        for (int k = 1; k <= limit; ++k) {
            step();
            if (an->isCompleted()) return k;
        }
        return -1;
    }
};

TEST_F(DragonBonesTest, DurationIsFramesOverFpsAtScaleOne) {
    db::Display* d = addPlant();
    ASSERT_NE(d, nullptr);
    db::DbAnimation* an = d->animation();
    struct Case {
        const char* name;
        double seconds;
    };
    // Seconds are frames over 24: die has 12 frames, so 0.5, and burst has 6, so 0.25 for one lap,
    // not for its three. An empty clip and an unknown name both give 0; only has() tells them
    // apart.
    const Case cases[] = {{"stand01", 1.0}, {"die", 0.5}, {"burst", 0.25}, {"blink", 0.0}, {"unknown", 0.0}};
    an->setTimeScale(3);   // does not change the data's duration
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(an->duration(c.name), c.seconds) << c.name;
    EXPECT_EQ(an->names(), (std::vector<std::string>{"stand01", "attack01", "die", "burst", "blink"}));
    EXPECT_TRUE(an->has("die"));
    EXPECT_FALSE(an->has("Die"));
}

TEST_F(DragonBonesTest, PlayTimesDecideCompletion) {
    struct Case {
        const char* name;
        int times;
        float scale;
        int steps;   // -1: never within the limit
    };
    // A count of -1 takes the count in the data, 0 means forever, and a positive count overrides
    // the data. Steps are laps times duration, over 0.02 times the scale, rounded up: burst is 3 x
    // 0.25 / 0.02 = 37.5, so 38, and die at half speed is 0.5 / 0.01 = 50.
    const Case cases[] = {
        {"attack01", -1, 1, 50},   // the data's once: 1 s
        {"attack01", 2, 1, 100},
        {"attack01", 1, 2, 25},
        {"burst", -1, 1, 38},      // the data's three laps of 0.25 s
        {"die", 1, 0.5f, 50},
        {"blink", -1, 1, 1},       // an empty clip ends on its first advance
        {"stand01", -1, 1, -1},    // the data's forever
        {"attack01", 0, 1, -1},    // forever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.times) + " scale " + std::to_string(c.scale));
        // A new display for each case, so that no scale, clip or completion carries over from the
        // one before.
        db::Display* d = addPlant();
        db::DbAnimation* an = d->animation();
        an->setTimeScale(c.scale);
        an->play(c.name, c.times);
        // Holds for the empty clip too: play() alone never completes a clip here, only an advance
        // does.
        EXPECT_FALSE(an->isCompleted());
        EXPECT_TRUE(an->isPlaying());
        EXPECT_EQ(an->lastName(), c.name);
        // The limit of 300 steps is three times the longest finite case, so -1 stands for a clip
        // that goes on.
        EXPECT_EQ(stepsToComplete(an, 300), c.steps);
        if (c.steps > 0) {
            EXPECT_FALSE(an->isPlaying());
        }
        d->removeFromParent();
    }
}

TEST_F(DragonBonesTest, UnknownAnimationIsIgnoredAndLoggedOnce) {
    db::Display* d = addPlant();
    db::DbAnimation* an = d->animation();
    an->play("stand01");
    // Drops earlier log lines, so the count below covers just the two calls with the unknown name.
    clearLog();
    an->play("walk");
    an->play("walk");
    EXPECT_EQ(an->lastName(), "stand01");
    EXPECT_TRUE(an->isPlaying());
    EXPECT_EQ(logCount("\"walk\""), 1);
}

TEST_F(DragonBonesTest, FactoryLookupOrderNamesAndFailures) {
    // Two skeletons with an armature of the same name: "" finds the first loaded.
    ASSERT_TRUE(writeDragonBones(dir.file("ani/one"), dbSkeleton("one", 24, {dbArmature("shared", {dbClip("a1", 24)})})));
    // The armatures share a name but differ in their clip, a1 or b1, so has() shows which skeleton
    // a display was built from.
    ASSERT_TRUE(writeDragonBones(dir.file("ani/two"), dbSkeleton("two", 24, {dbArmature("shared", {dbClip("b1", 24)})})));
    // Atlas before skeleton works; its image need not exist.
    EXPECT_TRUE(Factory::shared()->loadAtlas("ani/two_tex.json"));
    EXPECT_TRUE(Factory::shared()->loadSkeleton("ani/one_ske.json"));
    EXPECT_TRUE(Factory::shared()->loadSkeleton("ani/two_ske.json", "alias"));
    // Loading the same file again succeeds without changing the search order: "one" is still found
    // before "alias" below.
    EXPECT_TRUE(Factory::shared()->loadSkeleton("ani/one_ske.json"));   // again: kept
    ASSERT_NE(Factory::shared()->atlas("two"), nullptr);
    EXPECT_EQ(Factory::shared()->atlas("two")->image, "two_tex.png");

    // With no skeleton named, the search goes through them in load order. The plant from SetUp
    // came first but has no "shared", so "one" answers.
    db::Display* first = Factory::shared()->buildDisplay("shared");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->animation()->has("a1"));
    db::Display* second = Factory::shared()->buildDisplay("shared", "alias");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->animation()->has("b1"));
    EXPECT_EQ(second->dataName(), "alias");
    // An alias replaces the skeleton's own name instead of adding to it. The atlas was loaded
    // without one and is still found as "two".
    EXPECT_EQ(Factory::shared()->buildDisplay("shared", "two"), nullptr);   // loaded under its alias
    EXPECT_EQ(Factory::shared()->buildDisplay("nobody"), nullptr);

    // Two ways to be refused although the file exists: a play count of -2 under the right format
    // tag, and a wrong format tag.
    ASSERT_TRUE(writeFile(dir.file("ani/bad_ske.json"), R"({"format": "eng.dbskeleton/1", "armatures": [{"name": "x", "animations": [{"name": "a", "frames": 2, "times": -2}]}]})"));
    ASSERT_TRUE(writeFile(dir.file("ani/scene_ske.json"), R"({"format": "eng.scene/1", "armatures": []})"));
    EXPECT_FALSE(Factory::shared()->loadSkeleton("ani/bad_ske.json"));
    EXPECT_FALSE(Factory::shared()->loadSkeleton("ani/scene_ske.json"));
    EXPECT_FALSE(Factory::shared()->loadSkeleton("ani/missing_ske.json"));
    EXPECT_FALSE(Factory::shared()->loadAtlas("ani/missing_tex.json"));
    // A refused skeleton leaves nothing behind, so the armature "x" from the damaged file can't be
    // built.
    EXPECT_EQ(Factory::shared()->buildDisplay("x"), nullptr);

    Director::instance()->end();
    // The teardown is checked after one more step, not straight after end().
    step(1);
    EXPECT_EQ(Factory::shared()->buildDisplay("plant01_01"), nullptr);   // purged at teardown
}

TEST_F(DragonBonesTest, LoadsAskedForLaterRunAtTheFirstNeedInTheOrderAsked) {
    ASSERT_TRUE(writeDragonBones(dir.file("ani/one"), dbSkeleton("one", 24, {dbArmature("shared", {dbClip("a1", 24)})})));
    ASSERT_TRUE(writeDragonBones(dir.file("ani/two"), dbSkeleton("two", 24, {dbArmature("shared", {dbClip("b1", 24)})})));
    ASSERT_TRUE(writeFile(dir.file("ani/bad_ske.json"), R"({"format": "eng.dbskeleton/1", "armatures": [{"name": "x", "animations": [{"name": "a", "frames": 2, "times": -2}]}]})"));
    clearLog();
    // The result of a later load says only whether the file was found. Its content is judged when
    // something needs the factory, so the damaged file also gives true here.
    EXPECT_TRUE(Factory::shared()->loadSkeletonLater("ani/one_ske.json"));
    EXPECT_TRUE(Factory::shared()->loadSkeletonLater("ani/bad_ske.json"));   // found; read later
    EXPECT_FALSE(Factory::shared()->loadSkeletonLater("ani/missing_ske.json"));
    EXPECT_FALSE(Factory::shared()->loadAtlasLater("ani/missing_tex.json"));
    EXPECT_TRUE(Factory::shared()->loadAtlasLater("ani/two_tex.json"));
    // A missing file is named at once, a damaged one only when it is read.
    EXPECT_EQ(logCount("\"ani/missing_ske.json\" not found"), 1);
    EXPECT_EQ(logCount("\"ani/missing_tex.json\" not found"), 1);
    EXPECT_EQ(logCount("is damaged"), 0);

    // A load made now comes after the waiting ones: the first loaded skeleton is still "one".
    EXPECT_TRUE(Factory::shared()->loadSkeleton("ani/two_ske.json"));
    EXPECT_EQ(logCount("\"ani/bad_ske.json\" is damaged"), 1);
    db::Display* first = Factory::shared()->buildDisplay("shared");
    ASSERT_NE(first, nullptr);
    // Finding a1 proves the order one, then two. Had the immediate load jumped the queue, "shared"
    // would have come from "two" with b1.
    EXPECT_TRUE(first->animation()->has("a1"));
    ASSERT_NE(Factory::shared()->atlas("two"), nullptr);
    EXPECT_EQ(Factory::shared()->buildDisplay("x"), nullptr);
    EXPECT_EQ(logCount("is damaged"), 1);   // each waiting load ran once

    // Every way in runs the waiting loads first; a purge drops them unread.
    struct Case {
        const char* what;
        std::function<bool()> found;
    };
    // Each entry asks through a different call and reports whether it found anything. No other
    // factory call comes between the queueing and the question, so the call under test has to run
    // the waiting loads itself.
    const Case cases[] = {
        {"hasSkeleton", [] { return Factory::shared()->hasSkeleton("one"); }},
        {"buildDisplay", [] { return Factory::shared()->buildDisplay("shared") != nullptr; }},
        {"atlas", [] { return Factory::shared()->atlas("one") != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Factory::shared()->clear();
        ASSERT_TRUE(Factory::shared()->loadSkeletonLater("ani/one_ske.json"));
        ASSERT_TRUE(Factory::shared()->loadAtlasLater("ani/one_tex.json"));
        EXPECT_TRUE(c.found());
        // Empties what the first half loaded, so a hit in the second half could come only from a
        // queued load that outlived the purge.
        Factory::shared()->clear();
        ASSERT_TRUE(Factory::shared()->loadSkeletonLater("ani/one_ske.json"));
        ASSERT_TRUE(Factory::shared()->loadAtlasLater("ani/one_tex.json"));
        Factory::shared()->clear();
        EXPECT_FALSE(c.found());
    }
}

TEST_F(DragonBonesTest, BoneGlobalPositionFollowsTheChainWithOffsetRotations) {
    ASSERT_TRUE(writeDragonBones(dir.file("ani/hvq_line"),
                                 dbSkeleton("hvq_line", 24,
                                            {dbArmature("hvq_line", {dbClip("stand", 24, 0)},
                                                        {bone("root", "", {10, 0}), bone("line", "root", {0, 0}),
                                                         bone("boneTail", "line", {0, -300})})})));
    ASSERT_TRUE(Factory::shared()->loadSkeleton("ani/hvq_line_ske.json"));
    // Not added to the scene: the armature is advanced by hand below.
    db::Display* d = Factory::shared()->buildDisplay("hvq_line");
    ASSERT_NE(d, nullptr);
    db::DbBone* line = d->armature()->bone("line");
    db::DbBone* tail = d->armature()->bone("boneTail");
    ASSERT_TRUE(line && tail);
    const float pi = 3.14159265f;
    struct Case {
        float lineOffset, tailOffset;
        Vec2 expected;
    };
    // The root shifts everything by 10 in x, and the line's rotation turns the tail's offset (0,
    // -300) about the line's origin. A quarter turn clockwise gives (-300, 0), so x is 10 - 300 =
    // -290; the other way gives 10 + 300 = 310.
    const Case cases[] = {
        {0, 0, {10, -300}},
        {pi / 2, 0, {-290, 0}},     // clockwise quarter turn: (0, -300) -> (-300, 0)
        {-pi / 2, 0, {310, 0}},
        {pi, 1.0f, {10, 300}},      // the tail's own offset does not move its origin
    };
    for (const Case& c : cases) {
        line->setOffsetRotation(c.lineOffset);
        tail->setOffsetRotation(c.tailOffset);
        // The position is read only after the tail is invalidated and the armature advanced, so it
        // reflects the offsets just set. Advancing by 0 does this without moving the clip on.
        tail->invalidate();
        d->armature()->advanceTime(0);
        const Vec2 p = tail->globalPosition();
        // Pi is a float here and the arm is 300 long, so the turned position is compared with a
        // tolerance.
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.lineOffset;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.lineOffset;
    }
    EXPECT_EQ(d->armature()->bone("none"), nullptr);
}

TEST_F(DragonBonesTest, DisplaysAreNodesThatAdvanceWhileRunning) {
    db::Display* d = Factory::shared()->buildDisplay("plant01_01");
    // The display has no parent during the next 60 steps, so the test holds its own reference and
    // gives it back with release() at the end.
    d->retain();
    d->animation()->play("attack01");
    // 60 steps make 1.2 s, longer than the whole 1 s clip, so a display that ran without a scene
    // would show clearly.
    step(60);
    EXPECT_DOUBLE_EQ(d->animation()->time(), 0.0);   // not running yet
    scene->addChild(d);
    step(10);
    EXPECT_NEAR(d->animation()->time(), 0.2, 1e-9);
    d->armature()->advanceTime(0.1f);                 // an explicit advance moves the clock
    // The tolerance is wider than above because 0.1f is a float and not exactly 0.1.
    EXPECT_NEAR(d->animation()->time(), 0.3, 1e-6);
    d->scheduleUpdate();                              // harmless extra update
    step(1);
    // One step adds 0.02 once. If the extra scheduleUpdate() made the display advance twice, the
    // time would be 0.34.
    EXPECT_NEAR(d->animation()->time(), 0.32, 1e-6);

    // Cascade opacity and actions as on any node.
    writePng(dir.file("img/leaf.png"), 8, 8);
    Sprite* leaf = Sprite::create("img/leaf.png");
    ASSERT_NE(leaf, nullptr);
    d->addChild(leaf);
    d->setCascadeOpacityEnabled(true);
    d->runAction(FadeTo::create(0.2, 51));
    // Ten steps of 0.02 s cover the whole 0.2 s fade. The leaf's own opacity is never set; it
    // shows 51 only because the display passes its opacity down.
    step(10);
    EXPECT_EQ(d->getOpacity(), 51);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 51);
    EXPECT_EQ(d->drawKind(), std::string("dbDisplay"));
    d->release();
}

}  // namespace
