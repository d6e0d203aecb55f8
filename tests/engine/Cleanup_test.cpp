// Removal with and without cleanup: what is stopped, what is only paused off the scene, and what
// resumes when the node runs again.
#include "EngineFixture.h"
#include "eng/Actions.h"
#include "testing/ProbeNode.h"

using namespace eng;
using eng::testing::ProbeNode;

namespace {

// Counts what a node's actions, updates, advances and one-shot timers do while the node is on the
// scene, off it, under a pushed scene or destroyed. The tests step a known number of frames,
// change the node's place, step again and compare the counters. A frame lasts 0.02 seconds, so a
// delay converts directly to a frame count.
class Cleanup : public EngineFixture {
protected:
    struct Counts {
        int actionSteps = 0;
        int timerFires = 0;
        uint64_t timerAt = 0;
    };
    // The callbacks hold a reference to c, so the counts must outlive the node's schedules. The
    // caller owns the extra retain and has to release the node.
    ProbeNode* arm(Counts& c) {
        ProbeNode* n = ProbeNode::create();
        n->retain();   // the test keeps the node across its removal
        scene->addChild(n);
        n->runAction(RepeatForever::create(CallFunc::create([&c] { ++c.actionSteps; })));
        n->scheduleUpdate();
        n->setAdvanceEnabled(true);
        n->scheduleOnce([&c](float) { ++c.timerFires; c.timerAt = frame(); }, 0.1f, "later");   // 5 frames
        return n;
    }
};

TEST_F(Cleanup, RemovalWithCleanupStopsForGoodWithoutPausesAndResumes) {
    // Both runs share the same steps up to the removal, so the flag alone explains any difference
    // afterwards.
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "cleanup" : "no cleanup");
        Counts c;
        ProbeNode* n = arm(c);
        step(2);
        ASSERT_EQ(c.actionSteps, 2);
        ASSERT_EQ(n->updates, 2);
        ASSERT_EQ(n->advances, 2);
        n->removeFromParentAndCleanup(cleanup);
        EXPECT_FALSE(n->isRunning());
        EXPECT_EQ(n->isUpdateScheduled(), !cleanup);
        EXPECT_EQ(n->runningActionCount(), cleanup ? 0 : 1);
        EXPECT_EQ(n->isScheduled("later"), !cleanup);
        step(10);   // off the scene nothing acts and no time reaches the timer
        EXPECT_EQ(c.actionSteps, 2);
        EXPECT_EQ(n->updates, 2);
        EXPECT_EQ(n->advances, 2);
        EXPECT_EQ(c.timerFires, 0);

        scene->addChild(n);
        // The timer needs 5 frames and had 2 before the removal. The 10 frames off the scene add
        // nothing, so 3 more are due from here.
        const uint64_t back = frame();
        step(5);
        EXPECT_EQ(n->advances, 2 + 5);   // internal advances resume either way
        if (cleanup) {
            EXPECT_EQ(c.actionSteps, 2);
            EXPECT_EQ(n->updates, 2);
            EXPECT_EQ(c.timerFires, 0);
        } else {
            // 2 steps before the removal and 5 after the return make 7; the pause neither loses
            // nor catches up any.
            EXPECT_EQ(c.actionSteps, 7);
            EXPECT_EQ(n->updates, 7);
            EXPECT_EQ(c.timerFires, 1);
            EXPECT_EQ(c.timerAt, back + 3);   // 2 frames before the removal + 3 after
        }
        n->removeFromParent();
        n->release();
    }
}

TEST_F(Cleanup, NodesOffTheSceneNeverActUntilTheyRun) {
    ProbeNode* n = ProbeNode::create();
    // Neither node is on the scene for the first five frames, so the test's own references keep
    // them alive until the end.
    n->retain();
    int steps = 0;
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++steps; })));
    n->scheduleUpdate();
    n->setAdvanceEnabled(true);
    Node* detachedParent = Node::create();
    detachedParent->retain();
    detachedParent->addChild(n);   // a parent that is not on the scene does not make it run
    step(5);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(n->updates, 0);
    EXPECT_EQ(n->advances, 0);
    // Entering the scene reaches down the chain: n starts to run although only its parent was
    // added.
    scene->addChild(detachedParent);
    EXPECT_TRUE(n->isRunning());
    step(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(n->updates, 1);
    EXPECT_EQ(n->advances, 1);   // enabled off the scene: registered when it entered, between frames
    detachedParent->removeFromParent();
    detachedParent->release();
    n->release();
}

TEST_F(Cleanup, PushedOverSceneIsPausedAndResumesOnPop) {
    ProbeNode* n = ProbeNode::create();
    scene->addChild(n);
    int steps = 0;
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++steps; })));
    n->scheduleUpdate();
    step(2);
    Director::instance()->pushScene(Scene::create());
    step(5);
    // The push takes effect before the next frame's actions, so none of the five frames counts.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(n->updates, 2);
    EXPECT_FALSE(scene->isRunning());
    Director::instance()->popScene();
    step(3);
    EXPECT_TRUE(scene->isRunning());
    // 2 before the push and 3 after the pop: the first frame after the pop already counts.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(n->updates, 5);
}

TEST_F(Cleanup, DestructorStopsActionsAndDropsSchedules) {
    int steps = 0, fires = 0;
    {
        // The test does not retain this node, so the removal lets it die. The counters live
        // outside the block because a leftover callback would still write to them.
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(RepeatForever::create(CallFunc::create([&] { ++steps; })));
        n->scheduleOnce([&](float) { ++fires; }, 0.04f, "x");
        scene->removeChild(n, false);   // no cleanup: the destructor has to drop everything
    }
    step(5);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(fires, 0);
}

TEST_F(Cleanup, TimersFireOnTheFrameTheirDelayIsReached) {
    struct Case {
        float delay;
        int frames;
    };
    // A delay of 0 still waits for the next frame. 0.03 is not reached after one frame (0.02) but
    // is after two (0.04). The long delays show that summing many steps does not shift the firing
    // frame.
    for (const Case c : {Case{0, 1}, Case{0.02f, 1}, Case{0.03f, 2}, Case{0.1f, 5}, Case{0.2f, 10}, Case{1.0f, 50},
                         Case{3.0f, 150}}) {
        SCOPED_TRACE(c.delay);
        Node* n = Node::create();
        scene->addChild(n);
        const uint64_t made = frame();
        uint64_t at = 0;
        float got = 0;
        n->scheduleOnce([&](float sum) { at = frame(); got = sum; }, c.delay, "k");
        // The two spare frames would let a late or repeated firing overwrite the recorded frame
        // and fail the comparison.
        step(c.frames + 2);
        EXPECT_EQ(at, made + static_cast<uint64_t>(c.frames));
        // The callback gets the time actually elapsed, not the delay asked for: 0.04 for a delay
        // of 0.03.
        EXPECT_NEAR(got, 0.02f * c.frames, 1e-5);
        n->removeFromParent();
    }
}

TEST_F(Cleanup, TimerKeyReplacedRestartsItsDelayAndGoesLast) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::string> fired;
    n->scheduleOnce([&](float) { fired.push_back("a"); }, 0.04f, "a");
    n->scheduleOnce([&](float) { fired.push_back("b"); }, 0.04f, "b");
    // Both timers are now one frame into their two.
    step(1);
    float sum = 0;
    n->scheduleOnce([&](float s) { fired.push_back("a2"); sum = s; }, 0.04f, "a");   // replaces a
    EXPECT_EQ(n->scheduledKeys(), (std::vector<std::string>{"b", "a"}));
    step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
    step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a2"}));
    // The sum starts again with the replacement: 0.04 from its own two frames, not 0.06 from the
    // first scheduling.
    EXPECT_NEAR(sum, 0.04f, 1e-6);
    EXPECT_FALSE(n->isScheduled("a"));
    // This would fire on the next frame, so removing it before any step must leave the list at b
    // and a2.
    n->scheduleOnce([&](float) { fired.push_back("never"); }, 0, "c");
    n->unschedule("c");
    step(2);
    EXPECT_EQ(fired.size(), 2u);
}

}  // namespace
