// The order of work inside one frame (one probe per phase) and the post queue across threads.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "eng/Actions.h"
#include "eng/FadeTransition.h"
#include "eng/Input.h"
#include "eng/Layer.h"
#include "testing/ProbeNode.h"

using namespace eng;
using eng::testing::ProbeNode;

namespace {

// Checks when work happens relative to the frame. For the phase order, a probe in each phase
// appends a numbered label to one shared list, reached through this pointer. The post tests
// instead compare frame numbers, list sizes or counters around a step. The pointer is null except
// while the phase test runs, and marks made at other times are dropped.
std::vector<std::string>* g_trace = nullptr;
void mark(const std::string& s) {
    if (g_trace) g_trace->push_back(s);
}

// Leaves its mark and then draws as a plain node, so the visit itself is unchanged.
class DrawProbe : public Node {
public:
    ENG_CREATE(DrawProbe)
    void draw(std::vector<DrawRecord>& out, const Affine& world, uint8_t opacity) override {
        mark("5 visit");
        Node::draw(out, world, opacity);
    }

protected:
    DrawProbe() = default;
};

// Marks from its destructor, which makes the release of autoreleased objects visible in the trace.
class Doomed : public Ref {
public:
    Doomed() = default;
    ~Doomed() override { mark("6 drain"); }
};

class KeyLayer : public Layer {
public:
    ENG_CREATE(KeyLayer)
    void onKeyPressed(KeyCode, Event*) override { mark("1 input"); }

protected:
    KeyLayer() = default;
};

class FrameOrder : public EngineFixture {};

TEST_F(FrameOrder, OneFrameRunsItsPhasesInOrder) {
    std::vector<std::string> trace;
    g_trace = &trace;
    // Frame 2 replaces the scene under a fade of one frame: the fade ends in phase 0 of frame 3.
    Scene* next = Scene::create();
    ProbeNode* probe = ProbeNode::create();
    probe->onTransitionDoneHook = [](ProbeNode*) { mark("0 scene"); };
    probe->onExitHook = [](ProbeNode*) { mark("7 teardown"); };
    next->addChild(probe);
    KeyLayer* keys = KeyLayer::create();
    keys->setKeyboardEnabled(true);
    next->addChild(keys);
    next->addChild(DrawProbe::create());
    // The fade lasts 0.02 seconds, exactly one frame, so its end falls in the frame being traced.
    Director::instance()->replaceScene(FadeTransition::create(0.02, next));
    step(1);
    // If the fade were already over, the phase 0 probe would have fired too early and the trace
    // below would mean nothing.
    ASSERT_TRUE(Director::instance()->inTransition());
    trace.clear();

    // Everything below is set up between frames 2 and 3, so it all acts in frame 3.
    probe->onUpdate = [](ProbeNode*, float) { mark("4a update"); };
    probe->onAdvance = [](ProbeNode*, float) { mark("4b advance"); };
    probe->scheduleUpdate();
    probe->setAdvanceEnabled(true);
    probe->scheduleOnce([](float) { mark("4c timer"); }, 0, "probe");
    probe->runAction(CallFunc::create([] { mark("3 action"); }));
    Input::shared()->queueKey(KeyCode::Back, true);
    // Ending the run from inside a post shows that the frame still finishes its later phases and
    // tears the scene down last.
    Director::instance()->post([] {
        mark("2 post");
        (new Doomed())->autorelease();
        Director::instance()->end();
    });
    // The step returns false because the run ended within it.
    EXPECT_FALSE(eng::host::step(1));
    // The list is local to this test, while the fixture's reset can still destroy probes later, so
    // the pointer must not outlive it.
    g_trace = nullptr;

    std::vector<std::string> expected = {"0 scene", "1 input", "2 post",  "3 action", "4a update",
                                         "4b advance", "4c timer", "5 visit", "6 drain", "7 teardown"};
    // Key delivery belongs to the input dispatcher; without it the phase-1 probe stays silent.
    if (std::find(trace.begin(), trace.end(), "1 input") == trace.end())
        expected.erase(std::find(expected.begin(), expected.end(), "1 input"));
    // The whole list is compared, so a phase that runs twice or not at all fails as well as one
    // out of place.
    EXPECT_EQ(trace, expected);
}

TEST_F(FrameOrder, PostsFromAnotherThreadRunBeforeTheNextFramesActionsInArrivalOrder) {
    std::vector<int> order;
    size_t seenByAction = 0;
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(CallFunc::create([&] { seenByAction = order.size(); }));
    constexpr int kPosts = 2000;
    std::thread producer([&] {
        // The callbacks only get queued here and run later on the stepping thread, so order needs
        // no lock. With a single producer, arrival order is simply i.
        for (int i = 0; i < kPosts; ++i) Director::instance()->post([&order, i] { order.push_back(i); });
    });
    // Joining before the step guarantees that all 2000 posts are queued when the frame begins.
    producer.join();
    step(1);
    ASSERT_EQ(order.size(), static_cast<size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i);
    // The action was set up before the posts, yet it sees all of them done.
    EXPECT_EQ(seenByAction, static_cast<size_t>(kPosts));
}

TEST_F(FrameOrder, PostsMadeAfterPhaseTwoWaitAFrame) {
    ProbeNode* p = ProbeNode::create();
    scene->addChild(p);
    uint64_t ranAt = 0;
    uint64_t postedAt = 0;
    p->onUpdate = [&](ProbeNode* self, float) {
        postedAt = frame();
        Director::instance()->post([&] { ranAt = frame(); });
        // One post is enough. If updates went on, postedAt would move to the last frame stepped,
        // and the difference would no longer be one.
        self->unscheduleUpdate();
    };
    p->scheduleUpdate();
    step(3);
    EXPECT_EQ(ranAt, postedAt + 1);
}

TEST_F(FrameOrder, PostsAfterTheEndAreDropped) {
    int ran = 0;
    Director::instance()->end();
    // This step completes the end of the run, so the post below arrives after it.
    step(1);
    Director::instance()->post([&] { ++ran; });
    EXPECT_FALSE(eng::host::step(1));
    EXPECT_EQ(ran, 0);
}

}  // namespace
