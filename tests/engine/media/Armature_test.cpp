// The editor-armature runtime: descriptor loading, animation order and play rules, completion
// frames, frame events, bones with colliders and displays, and the store's purge.
#include <cmath>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "eng/Files.h"
#include "eng/arm/Armature.h"
#include "eng/arm/DataStore.h"
#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"
#include "testing/ProbeNode.h"

using namespace eng;
using namespace eng::testing;
using arm::Armature;
using arm::DataStore;

namespace {

// Each test starts with the armature fight_hero01 written to a file and loaded into the shared
// store. The expected numbers rest on its 60 fps, which with steps of 0.02 s makes 1.2 frames per
// step.
class ArmatureTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        arm::ArmatureData hero = armature("fight_hero01", 60);
        // The body's collider is a 40 by 60 box centred on its bone.
        hero.bones.push_back(withCollider(bone("0body"), {{-20, -30}, {20, -30}, {20, 30}, {-20, 30}}));
        // The blade hangs on the body, 40 above it, and its box grows upwards from its own origin.
        // The display and the collider cover the same area.
        hero.bones.push_back(withCollider(withDisplays(bone("1blade", "0body", {0, 40}), {{-5, 0, 10, 60}}),
                                          {{-5, 0}, {5, 0}, {5, 60}, {-5, 60}}));
        hero.animations.push_back(clip("001stand", 30, true));
        hero.animations.push_back(clip("002run", 24, true));
        hero.animations.push_back(clip("003attack", 36, false, {{12, "hit", "1blade"}, {24, "hit", "1blade"}}));
        hero.animations.push_back(clip("004empty", 0));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a store
        // without the hero.
        ASSERT_TRUE(writeArmatureFile(dir.file("ani/fight_hero01.ExportJson"), {hero}));
        ASSERT_TRUE(DataStore::shared()->addFile(Files::shared()->fullPath("ani/fight_hero01.ExportJson")));
    }

    Armature* addHero() {
        // Gives null when the name is not in the store, and then nothing is added to the scene;
        // otherwise the scene owns the armature.
        Armature* a = Armature::create("fight_hero01");
        if (a) scene->addChild(a);
        return a;
    }

    // Steps until the animation completes; -1 if it has not after `limit` frames.
    static int stepsToComplete(arm::Animation* an, int limit = 500) {
        // The result counts the step that completed the animation, so an animation that ends on
        // the first advance gives 1.
        for (int k = 1; k <= limit; ++k) {
            step();
            if (an->isComplete()) return k;
        }
        return -1;
    }
};

TEST_F(ArmatureTest, AnimationsKeepDataOrderAndPlayByIndexOrName) {
    Armature* a = addHero();
    ASSERT_NE(a, nullptr);
    arm::Animation* an = a->animation();
    EXPECT_EQ(an->names(), (std::vector<std::string>{"001stand", "002run", "003attack", "004empty"}));
    EXPECT_EQ(an->count(), 4);
    // Nothing plays until asked: the name is empty, the index is -1, and this does not count as
    // complete.
    EXPECT_EQ(an->current(), "");
    EXPECT_EQ(an->currentIndex(), -1);
    EXPECT_FALSE(an->isComplete());

    // The index counts from 0 in the order of the data; the digits inside the names play no part.
    // Whether a clip loops comes from the data as well when play gets no loop argument.
    an->playByIndex(2);
    EXPECT_EQ(an->current(), "003attack");
    EXPECT_EQ(an->currentIndex(), 2);
    EXPECT_FALSE(an->isLooping());
    an->play("002run");
    EXPECT_EQ(an->currentIndex(), 1);
    EXPECT_TRUE(an->isLooping());
    EXPECT_EQ(a->drawKind(), std::string("armature"));
    EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

// The steps are frames / (fps * speed * 0.02), rounded up and at least 1. 30 frames at 60 fps and
// speed 2 go 2.4 a step, which is 12.5 steps, so 13; at speed 0.5 they go 0.6 a step and take 50.
struct CompletionCase {
    int frames;
    double fps;
    float speed;
    int steps;
};

TEST_F(ArmatureTest, OneShotCompletesOnTheStepThatReachesItsLength) {
    const CompletionCase cases[] = {
        {30, 60, 1, 25}, {10, 60, 1, 9}, {24, 60, 1, 20}, {12, 24, 1, 25},
        {1, 60, 1, 1},   {0, 60, 1, 1},  {30, 60, 2, 13}, {30, 60, 0.5f, 50},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames at " + std::to_string(c.fps) + " fps x" + std::to_string(c.speed));
        // The store finds armatures by name, so each case needs its own. Three cases differ only
        // in speed, and multiplying by 10 keeps 0.5 from being cut to 0.
        const std::string name = "clip" + std::to_string(c.frames) + "_" + std::to_string(static_cast<int>(c.fps)) +
                                 "_" + std::to_string(static_cast<int>(c.speed * 10));
        arm::ArmatureData d = armature(name, c.fps);
        d.animations.push_back(clip("once", c.frames));
        ASSERT_TRUE(writeArmatureFile(dir.file("ani/" + name + ".ExportJson"), {d}));
        ASSERT_TRUE(DataStore::shared()->addFile("ani/" + name + ".ExportJson"));
        Armature* a = Armature::create(name);
        ASSERT_NE(a, nullptr);
        scene->addChild(a);
        // Set before the play, so this also shows that starting an animation keeps the speed
        // scale.
        a->animation()->setSpeedScale(c.speed);
        a->animation()->playByIndex(0);
        EXPECT_EQ(stepsToComplete(a->animation()), c.steps);
        EXPECT_DOUBLE_EQ(a->animation()->currentFrame(), c.frames);   // clamped at the end
        // Completion is a lasting state, not a signal for one frame.
        step(3);
        EXPECT_TRUE(a->animation()->isComplete());
        a->removeFromParent();
    }
}

TEST_F(ArmatureTest, PlayMadeDuringAFrameFirstAdvancesInTheNext) {
    Armature* a = addHero();
    ProbeNode* p = ProbeNode::create();
    scene->addChild(p);
    uint64_t playedIn = 0;
    p->onUpdate = [&](ProbeNode* self, float) {
        a->animation()->play("003attack");
        playedIn = frame();
        // Without this the probe would start the clip again every frame and it would never
        // complete.
        self->onUpdate = nullptr;
    };
    p->scheduleUpdate();
    while (!a->animation()->isComplete() && frame() < 200) step();
    // 36 frames at 1.2 a step are 30 advances. If the animation also advanced in the frame of the
    // play, it would complete one frame earlier.
    EXPECT_EQ(frame(), playedIn + 30);   // 36 frames at 60 fps: 30 steps
}

TEST_F(ArmatureTest, LoopsNeverCompleteAndLoopArgumentOverridesTheData) {
    Armature* a = addHero();
    arm::Animation* an = a->animation();
    an->play("001stand");
    // 200 steps are 240 frames, or eight laps of 30, and the current frame must have wrapped back
    // into the lap each time.
    step(200);
    EXPECT_FALSE(an->isComplete());
    EXPECT_GE(an->currentFrame(), 0.0);
    EXPECT_LT(an->currentFrame(), 30.0);

    // The last argument overrides the loop flag from the data: 0 plays a looping clip once, 1
    // loops a clip that would end.
    an->play("001stand", -1, 0);   // once
    EXPECT_EQ(stepsToComplete(an), 25);
    an->play("003attack", -1, 1);  // looping
    step(100);
    EXPECT_FALSE(an->isComplete());
    an->play("004empty", -1, 1);   // an empty looping clip neither completes nor spins
    step(3);
    EXPECT_FALSE(an->isComplete());
    // With a length of zero, wrapping by whole laps would never come to an end, so the clip just
    // stays at frame 0.
    EXPECT_DOUBLE_EQ(an->currentFrame(), 0.0);
}

// What one call of the frame event callback delivered, and the frame it came in.
struct Strike {
    uint64_t frame;
    std::string bone;
    std::string event;
    int origin;
    int current;
};

TEST_F(ArmatureTest, FrameEventsFireOncePerCrossingWithTheirBone) {
    Armature* a = addHero();
    std::vector<Strike> strikes;
    a->animation()->setFrameEventCallback([&](arm::Bone* b, const std::string& ev, int origin, int current) {
        // The bone can be null, and is then stored as an empty name.
        strikes.push_back({frame(), b ? b->name() : "", ev, origin, current});
    });
    a->animation()->play("003attack");
    const uint64_t start = frame();
    EXPECT_TRUE(strikes.empty());   // never in play
    // The clip is over after 30 steps; the other ten show that a finished clip does not strike
    // again.
    step(40);
    ASSERT_EQ(strikes.size(), 2u);
    // 1.2 frames per step: frame 12 is reached on step 10, frame 24 on step 20.
    EXPECT_EQ(strikes[0].frame, start + 10);
    EXPECT_EQ(strikes[1].frame, start + 20);
    for (const Strike& s : strikes) {
        EXPECT_EQ(s.bone, "1blade");
        EXPECT_EQ(s.event, "hit");
    }
    EXPECT_EQ(strikes[0].origin, 12);
    // Ten steps of 1.2 frames land on frame 12 itself, so the event's own frame and the
    // animation's current frame agree.
    EXPECT_EQ(strikes[0].current, 12);
    EXPECT_EQ(strikes[1].origin, 24);

    // Replaying strikes again.
    a->animation()->play("003attack");
    step(40);
    // A new play starts the crossing afresh, so both events fire once more, making four in all.
    EXPECT_EQ(strikes.size(), 4u);
}

TEST_F(ArmatureTest, LoopingEventsFireOncePerLapIncludingFrameZero) {
    arm::ArmatureData d = armature("lapper", 60);
    // One event names no bone and the other a bone the armature does not have; both must still
    // fire.
    d.animations.push_back(clip("spin", 30, true, {{0, "start", ""}, {15, "half", "nobone"}}));
    ASSERT_TRUE(writeArmatureFile(dir.file("ani/lapper.ExportJson"), {d}));
    ASSERT_TRUE(DataStore::shared()->addFile("ani/lapper.ExportJson"));
    Armature* a = Armature::create("lapper");
    scene->addChild(a);
    int starts = 0, halves = 0;
    bool nullBones = true;
    a->animation()->setFrameEventCallback([&](arm::Bone* b, const std::string& ev, int, int) {
        (ev == "start" ? starts : halves)++;
        // Once a call brings a real bone this stays false, so one check at the end covers all
        // calls.
        nullBones = nullBones && b == nullptr;
    });
    a->animation()->play("spin");
    step(1);
    EXPECT_EQ(starts, 1);   // frame 0 on the first advance
    EXPECT_EQ(halves, 0);
    // Frame 90 is also frame 0 of the fourth lap, which is why there is one start more than there
    // are halves.
    step(74);                // 75 steps = 90 frames = three laps
    EXPECT_EQ(starts, 4);    // 0, 30, 60, 90
    EXPECT_EQ(halves, 3);    // 15, 45, 75
    EXPECT_TRUE(nullBones);  // no bone or an unknown bone: null

    // A large step crossing several laps strikes each lap.
    starts = halves = 0;
    a->animation()->play("spin");
    a->animation()->setSpeedScale(50);   // 60 frames per step
    step(1);
    // The step goes from frame 0 through two whole laps and lands on frame 0 of the third, and
    // that last one counts too.
    EXPECT_EQ(starts, 3);   // 0, 30, 60
    EXPECT_EQ(halves, 2);   // 15, 45
}

TEST_F(ArmatureTest, ACallbackThatPlaysEndsTheEventPass) {
    arm::ArmatureData d = armature("switcher", 60);
    // Both events lie below 3.6, so a single advance crosses them and the second is due right
    // after the callback for the first.
    d.animations.push_back(clip("a", 30, false, {{1, "first", ""}, {2, "second", ""}}));
    d.animations.push_back(clip("b", 30, true));
    ASSERT_TRUE(writeArmatureFile(dir.file("ani/switcher.ExportJson"), {d}));
    ASSERT_TRUE(DataStore::shared()->addFile("ani/switcher.ExportJson"));
    Armature* a = Armature::create("switcher");
    scene->addChild(a);
    std::vector<std::string> seen;
    a->animation()->setFrameEventCallback([&](arm::Bone*, const std::string& ev, int, int) {
        seen.push_back(ev);
        // From here the pass belongs to an animation that is no longer playing, so its remaining
        // event is dropped. Clip b has no events, so the callback is not called again.
        a->animation()->play("b");
    });
    a->animation()->setSpeedScale(3);   // 3.6 frames per step: both events in the first advance
    a->animation()->play("a");
    step(1);
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_EQ(a->animation()->current(), "b");
    EXPECT_DOUBLE_EQ(a->animation()->currentFrame(), 0.0);   // b starts next frame
}

TEST_F(ArmatureTest, UnknownNamesAndIndicesAreIgnoredAndLoggedOnce) {
    Armature* a = addHero();
    arm::Animation* an = a->animation();
    an->play("002run");
    step(5);
    // Five steps of 1.2 frames, so about frame 6. The bad calls below must neither restart the
    // clip nor move it.
    const double at = an->currentFrame();
    clearLog();
    // Each bad name or index is asked for three times but may be logged only once. Index 4 is one
    // past the last of the four animations.
    for (int i = 0; i < 3; ++i) {
        an->play("009none");
        an->playByIndex(4);
        an->playByIndex(-1);
    }
    EXPECT_EQ(an->current(), "002run");
    EXPECT_DOUBLE_EQ(an->currentFrame(), at);
    EXPECT_EQ(logCount("009none"), 1);
    EXPECT_EQ(logCount("index 4"), 1);
    EXPECT_EQ(logCount("index -1"), 1);
    step(1);
    EXPECT_GT(an->currentFrame(), at);   // the current animation went on
}

TEST_F(ArmatureTest, ColliderPolygonFollowsItsBoneUnderARotatedParent) {
    Armature* a = addHero();
    a->setPosition(500, 300);   // the node's own transform is not part of armature space
    a->setRotation(30);
    arm::Bone* body = a->bone("0body");
    arm::Bone* blade = a->bone("1blade");
    ASSERT_TRUE(body && blade);
    EXPECT_EQ(blade->parentBone(), body);
    EXPECT_EQ(blade->position(), Vec2(0, 40));
    // With the body turned by 90, the blade's vertex (-5, 0) is (-5, 40) in the body's space,
    // turns into (40, 5) and moves to (140, 5), the first vertex expected below.
    body->setPosition(Vec2{100, 0});
    body->setRotation(90);   // clockwise: (x, y) -> (y, -x)

    struct Case {
        float parentRotation;
        std::vector<Vec2> expected;
    };
    const Case cases[] = {
        {90, {{140, 5}, {140, -5}, {200, -5}, {200, 5}}},
        {0, {{95, 40}, {105, 40}, {105, 100}, {95, 100}}},
        {180, {{105, -40}, {95, -40}, {95, -100}, {105, -100}}},
    };
    // Reused for all cases, so the call must replace its content; appended vertices would fail the
    // size check.
    std::vector<Vec2> out;
    for (const Case& c : cases) {
        SCOPED_TRACE("parent rotation " + std::to_string(c.parentRotation));
        // No step follows the change: the vertices are worked out from the bones as they stand
        // when asked for.
        body->setRotation(c.parentRotation);
        ASSERT_EQ(blade->colliderBodies().size(), 1u);
        blade->colliderBodies()[0].calculatedVertices(out);
        ASSERT_EQ(out.size(), c.expected.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].x, c.expected[i].x, 1e-3) << i;
            EXPECT_NEAR(out[i].y, c.expected[i].y, 1e-3) << i;
        }
    }
    // A root bone's body is in armature space as given.
    EXPECT_EQ(a->bone("0body")->colliderBodies()[0].vertices.size(), 4u);
    body->setRotation(0);
    body->setPosition(Vec2{0, 0});
    // With the body back at the origin and unrotated, its calculated vertices equal the ones in
    // the data.
    EXPECT_EQ(a->bone("0body")->colliderBodies()[0].calculatedVertices()[2], Vec2(20, 30));
}

TEST_F(ArmatureTest, DisplayIndexRulesAndBoundingBox) {
    arm::ArmatureData d = armature("digits", 60);
    // The parent bone is moved to (100, 0) and turned by 90, and score1 sits 40 up in that turned
    // space.
    d.bones.push_back(bone("root", "", {100, 0}, 90));
    d.bones.push_back(withDisplays(bone("score1", "root", {0, 40}), {{-5, 0, 10, 60}, {0, 0, 20, 20}}));
    d.bones.push_back(bone("bare"));
    ASSERT_TRUE(writeArmatureFile(dir.file("ani/digits.ExportJson"), {d}));
    ASSERT_TRUE(DataStore::shared()->addFile("ani/digits.ExportJson"));
    Armature* a = Armature::create("digits");
    scene->addChild(a);
    arm::Bone* b = a->bone("score1");
    ASSERT_NE(b, nullptr);
    // A bone with displays starts by showing the first one.
    EXPECT_EQ(b->displayIndex(), 0);
    EXPECT_EQ(b->displayCount(), 2);
    // The box, 10 wide and 60 high, is turned with its parent, so its width and height change
    // places. Its corners span 140 to 200 in x and -5 to 5 in y.
    const Rect box = b->displayBoundingBox();   // box under the rotated chain
    EXPECT_NEAR(box.origin.x, 140, 1e-3);
    EXPECT_NEAR(box.origin.y, -5, 1e-3);
    EXPECT_NEAR(box.size.width, 60, 1e-3);
    EXPECT_NEAR(box.size.height, 10, 1e-3);

    clearLog();
    struct Case {
        int index;
        int shown;
    };
    // The order matters, because a refused index keeps what was shown before: 2 comes after -1 and
    // leaves the bone hidden, while 5 and -2 come after 0 and leave the first display. Only -1
    // hides. The second 2 is there to show that it is not logged again.
    const Case cases[] = {{1, 1}, {-1, -1}, {2, -1}, {0, 0}, {5, 0}, {-2, 0}, {2, 0}};
    for (const Case& c : cases) {
        b->changeDisplay(c.index, true);
        EXPECT_EQ(b->displayIndex(), c.shown) << "after index " << c.index;
    }
    EXPECT_EQ(logCount("display index 2"), 1);   // logged once per index
    EXPECT_EQ(logCount("display index 5"), 1);
    b->changeDisplay(-1, false);
    // A hidden bone, like one without displays, has an empty box.
    EXPECT_EQ(b->displayBoundingBox(), Rect());
    arm::Bone* bare = a->bone("bare");
    EXPECT_EQ(bare->displayIndex(), -1);
    EXPECT_EQ(bare->displayBoundingBox(), Rect());
    bare->changeDisplay(0, true);
    // For a bone without displays even index 0 is out of range, so it stays at -1.
    EXPECT_EQ(bare->displayIndex(), -1);
    EXPECT_EQ(a->bone("nope"), nullptr);
    EXPECT_EQ(a->bones().size(), 3u);
}

TEST_F(ArmatureTest, InvalidDescriptorsRegisterNothing) {
    // A valid armature that some of the cases below put into a bad file, to show that it is not
    // registered on its own.
    const std::string good = R"({"name": "ok", "bones": [{"name": "a"}], "animations": [{"name": "x", "frames": 3}]})";
    struct Case {
        const char* label;
        std::string text;
    };
    // In the unnamed armature case the valid one comes first, so the loader must not register
    // armatures one by one as it reads; the whole file counts or nothing does.
    const Case cases[] = {
        {"not json", "{ nope"},
        {"wrong format", R"({"format": "eng.scene/1", "armatures": [)" + good + "]}"},
        {"no armatures", R"({"format": "eng.armature/1"})"},
        {"unnamed armature", R"({"format": "eng.armature/1", "armatures": [)" + good + R"(, {"fps": 60}]})"},
        {"unknown parent", R"({"format": "eng.armature/1", "armatures": [{"name": "p", "bones": [{"name": "a", "parent": "z"}]}]})"},
        {"parent cycle", R"({"format": "eng.armature/1", "armatures": [{"name": "c", "bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]}]})"},
        {"negative frames", R"({"format": "eng.armature/1", "armatures": [{"name": "n", "animations": [{"name": "x", "frames": -1}]}]})"},
        {"bad vertex", R"({"format": "eng.armature/1", "armatures": [{"name": "v", "bones": [{"name": "a", "colliders": [[[1]]]}]}]})"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new file name for each case, since adding a file that is already loaded does nothing
        // and returns true.
        const std::string file = dir.file("bad" + std::to_string(i++) + ".ExportJson");
        ASSERT_TRUE(writeFile(file, c.text));
        EXPECT_FALSE(DataStore::shared()->addFile(file));
        EXPECT_FALSE(DataStore::shared()->has("ok"));
    }
    // A missing file fails in the same way as an invalid one.
    EXPECT_FALSE(DataStore::shared()->addFile(dir.file("missing.ExportJson")));
    EXPECT_EQ(Armature::create("ok"), nullptr);

    // Comments and trailing commas are fine; adding again is a no-op.
    const std::string file = dir.file("good.ExportJson");
    ASSERT_TRUE(writeFile(file, "// armature\n{\"format\": \"eng.armature/1\", \"armatures\": [" + good + ",],}"));
    EXPECT_TRUE(DataStore::shared()->addFile(file));
    EXPECT_TRUE(DataStore::shared()->addFile(file));
    EXPECT_TRUE(DataStore::shared()->has("ok"));
    EXPECT_NE(Armature::create("ok"), nullptr);
}

TEST_F(ArmatureTest, ArmaturesAdvanceOnlyWhileRunningAndTheStoreIsPurgedAtTeardown) {
    Armature* off = Armature::create("fight_hero01");
    // The armature has no parent at first, so without this reference it would be freed during the
    // steps below.
    off->retain();
    off->animation()->play("003attack");
    step(40);
    EXPECT_DOUBLE_EQ(off->animation()->currentFrame(), 0.0);   // not in the running scene
    scene->addChild(off);
    step(10);
    // Ten steps from frame 0, so the forty spent outside the scene were not made up for.
    EXPECT_NEAR(off->animation()->currentFrame(), 12.0, 1e-6);
    off->removeFromParent();
    step(10);
    EXPECT_NEAR(off->animation()->currentFrame(), 12.0, 1e-6);   // paused off the scene
    scene->addChild(off);
    step(1);
    // One step on from 12. Leaving the scene kept both the play and its frame, so coming back
    // needs no new play().
    EXPECT_NEAR(off->animation()->currentFrame(), 13.2, 1e-6);   // resumed
    // The scene holds the armature again by now, so it lives on until the teardown.
    off->release();

    EXPECT_TRUE(DataStore::shared()->has("fight_hero01"));
    // The end takes effect during the next step, which is why one is run before the store is
    // looked at.
    Director::instance()->end();
    step(1);
    EXPECT_FALSE(DataStore::shared()->has("fight_hero01"));
    // With its data purged the armature can no longer be created, though its file was loaded
    // before.
    EXPECT_EQ(Armature::create("fight_hero01"), nullptr);
}

}  // namespace
