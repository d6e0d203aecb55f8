// A node that drops its last reference from inside its own engine call (update, action, timer,
// internal advance) is safe; stopped sequences do nothing more; a node removed by another during
// a pass is skipped.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/Actions.h"
#include "testing/ProbeNode.h"

using namespace eng;
using eng::testing::ProbeNode;

namespace {

// Relies on EngineFixture for the scene, step() and frame(). One step is 0.02 s of engine time, so
// the 0.04 s delays below last two frames.
class SelfRemoval : public EngineFixture {};

// One way for a node to leave the tree from inside a call the engine makes on it. The function
// only sets the trap; the removal happens later, during step().
struct RemovalCase {
    const char* name;
    std::function<void(ProbeNode*, int* after)> arm;   // makes the node remove itself; *after counts later work
};

TEST_F(SelfRemoval, NodeRemovingItselfInsideItsOwnCallIsFreedSafely) {
    const RemovalCase cases[] = {
        {"update", [](ProbeNode* n, int*) {
             n->onUpdate = [](ProbeNode* self, float) {
                 self->removeFromParent();
                 self->setPosition(1, 1);   // still inside the call: the engine holds the node
             };
             n->scheduleUpdate();
         }},
        {"update, unscheduling first", [](ProbeNode* n, int*) {
             // Here the node's update entry and its actions are dropped before the removal, so the
             // engine cannot count on finding either when the callback returns.
             n->onUpdate = [](ProbeNode* self, float) {
                 self->unscheduleUpdate();
                 self->stopAllActions();
                 self->removeFromParent();
             };
             n->scheduleUpdate();
         }},
        {"CallFunc", [](ProbeNode* n, int* after) {
             // The removal cleans up the very sequence that is running, so the third child must
             // not run even though the second one finished normally.
             n->runAction(Sequence::create({Delay::create(0.04), CallFunc::create([n] { n->removeFromParent(); }),
                                            CallFunc::create([after] { ++*after; })}));
         }},
        {"RemoveSelf", [](ProbeNode* n, int* after) {
             n->runAction(Sequence::create({MoveBy::create(0.04, Vec2{1, 0}), RemoveSelf::create(),
                                            CallFunc::create([after] { ++*after; })}));
         }},
        {"timer", [](ProbeNode* n, int*) {
             // The lambda can capture n raw because the node's timers go with it, so the timer
             // cannot fire once the node has left.
             n->scheduleOnce([n](float) { n->removeFromParent(); }, 0.04f, "bye");
         }},
        {"timer rescheduling its own key, then leaving", [](ProbeNode* n, int* after) {
             n->scheduleOnce(
                 [n, after](float) {
                     n->scheduleOnce([after](float) { ++*after; }, 0, "bye");   // replaces the firing key
                     n->removeFromParent();                                     // and cleanup drops it again
                 },
                 0, "bye");
         }},
        {"internal advance", [](ProbeNode* n, int*) {
             n->onAdvance = [](ProbeNode* self, float) { self->removeFromParent(); };
             n->setAdvanceEnabled(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the steps n points to a freed node, so the test can learn its fate only through
        // this flag, which outlives it.
        bool destroyed = false;
        int after = 0;
        ProbeNode* n = ProbeNode::create();
        n->destroyed = &destroyed;
        scene->addChild(n);
        step(1);   // the pool drain leaves the parent as the only owner
        // With any other owner left the removal would not free the node, and the case would pass
        // without testing anything.
        ASSERT_EQ(n->refCount(), 1);
        c.arm(n, &after);
        // Five frames are 0.1 s, enough for the longest wait of 0.04 s. From here on n must not be
        // used.
        step(5);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(scene->getChildrenCount(), 0);
        EXPECT_EQ(after, 0);   // nothing queued behind the removal runs
        // Two more frames run with the node gone; an update, action or timer entry left behind
        // would now touch freed memory.
        step(2);
    }
}

// Stopping without removal: both nodes stay in the scene, so their positions can still be read.
// The sequence checks the children that come later, the spawn checks a sibling that shares the
// same pass.
TEST_F(SelfRemoval, SequenceStoppedByItsOwnCallFuncDoesNothingMore) {
    Node* n = Node::create();
    scene->addChild(n);
    int later = 0;
    n->runAction(Sequence::create({CallFunc::create([n] { n->stopAllActions(); }), MoveBy::create(0.1, Vec2{50, 0}),
                                   CallFunc::create([&] { ++later; })}));
    Node* m = Node::create();
    scene->addChild(m);
    m->runAction(Spawn::create({CallFunc::create([m] { m->stopAllActions(); }), MoveBy::create(0.1, Vec2{50, 0})}));
    // Ten frames are 0.2 s, twice the length of the moves, so a move that survived the stop would
    // have reached x = 50.
    step(10);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(n->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(m->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(SelfRemoval, ActionStartedInsideACallbackRunsFromTheNextFrame) {
    Node* n = Node::create();
    scene->addChild(n);
    uint64_t innerAt = 0, outerAt = 0;
    // The callback stops the action it is running in and then adds a new one to the same node, so
    // the node's action list changes while it is being walked.
    n->runAction(CallFunc::create([&] {
        outerAt = frame();
        n->stopAllActions();
        n->runAction(CallFunc::create([&] { innerAt = frame(); }));
    }));
    // The outer callback runs in the first frame and the inner in the second. Had the new action
    // joined the current pass, both numbers would be equal; had it been lost, innerAt would still
    // be 0.
    step(2);
    EXPECT_EQ(innerAt, outerAt + 1);
}

// A composite whose own child stops it and runs it again starts over in the next frame: the rest
// of the interrupted pass neither runs the later children nor loops back into the restarted one.
TEST_F(SelfRemoval, CompositeRestartedByItsOwnChildStartsOverNextFrame) {
    // Builds a composite whose first child calls restart and whose second calls mark, so a mark
    // counts each time a pass went on after its restart.
    struct RestartCase {
        const char* name;
        std::function<Action*(std::function<void()> restart, std::function<void()> mark)> make;
    };
    const RestartCase cases[] = {
        {"Sequence", [](auto restart, auto mark) {
             return Sequence::create({CallFunc::create(restart), CallFunc::create(mark)});
         }},
        {"Spawn", [](auto restart, auto mark) {
             return Spawn::create({CallFunc::create(restart), CallFunc::create(mark)});
         }},
        {"RepeatForever", [](auto restart, auto mark) {
             return RepeatForever::create(Sequence::create({CallFunc::create(restart), CallFunc::create(mark)}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        std::vector<uint64_t> restarts;
        int marks = 0;
        // Declared before the call because the restart lambda captures it by reference; it is read
        // only when the action runs, and by then it is set.
        Action* a = nullptr;
        a = c.make(
            [&] {
                restarts.push_back(frame());
                n->stopAllActions();
                n->runAction(a);
            },
            [&] { ++marks; });
        // The stop inside restart drops the node's reference to the action. Without this one the
        // action could be freed before runAction gets it back.
        a->retain();
        n->runAction(a);
        const uint64_t start = frame();
        step(3);
        // One restart a frame: two entries with the same number would mean the interrupted pass
        // had looped into the restarted action.
        EXPECT_EQ(restarts, (std::vector<uint64_t>{start + 1, start + 2, start + 3}));
        EXPECT_EQ(marks, 0);
        // Each restart replaces the run, so the count stays at one instead of growing with the
        // frames.
        EXPECT_EQ(n->runningActionCount(), 1);
        n->removeFromParent();
        a->release();
    }
}

TEST_F(SelfRemoval, NodeRemovedByAnEarlierNodeInTheSamePassIsSkipped) {
    struct PassCase {
        const char* name;
        bool advance;
    };
    // The same scenario runs over two separate passes of the engine, the scheduled updates and the
    // internal advance.
    for (const PassCase c : {PassCase{"update pass", false}, PassCase{"advance pass", true}}) {
        SCOPED_TRACE(c.name);
        bool victimDestroyed = false;
        bool victimActed = false;
        ProbeNode* killer = ProbeNode::create();
        ProbeNode* victim = ProbeNode::create();
        victim->destroyed = &victimDestroyed;
        // Both hooks are set, but only the one for the pass under test is enabled below.
        victim->onUpdate = [&victimActed](ProbeNode*, float) { victimActed = true; };
        victim->onAdvance = [&victimActed](ProbeNode*, float) { victimActed = true; };
        // The killer is added and enabled first, so the pass reaches it before the victim.
        scene->addChild(killer);
        scene->addChild(victim);
        // The killer stays enabled and is called again in the second step, when the victim is
        // already freed; done keeps it from touching that pointer. The lambda is mutable so that
        // it can change its own copy of done.
        auto kill = [victim, done = false](ProbeNode*, float) mutable {
            if (done) return;
            done = true;
            victim->removeFromParent();
        };
        if (c.advance) {
            killer->onAdvance = kill;
            killer->setAdvanceEnabled(true);
            victim->setAdvanceEnabled(true);
        } else {
            killer->onUpdate = kill;
            killer->scheduleUpdate();
            victim->scheduleUpdate();
        }
        step(1);   // the victim leaves during the killer's call and is freed at the drain
        EXPECT_TRUE(victimDestroyed);
        EXPECT_FALSE(victimActed);
        step(1);
        killer->removeFromParent();
    }
}

TEST_F(SelfRemoval, DestroyingATargetMidPassStopsItsActions) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int bSteps = 0;
    // Node a gets its action first, so b is removed before its own turn in the same pass. A single
    // run of b's action, even in that first frame, would make bSteps nonzero.
    a->runAction(CallFunc::create([b] { b->removeFromParent(); }));
    b->runAction(RepeatForever::create(CallFunc::create([&] { ++bSteps; })));
    step(3);
    EXPECT_EQ(bSteps, 0);
}

}  // namespace
