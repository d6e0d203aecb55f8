// Timelines run as actions on a scene tree's root: end frames, callbacks and their cancelling,
// re-runs, loops, frame events, tracks and rewinding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/Timeline.h"
#include "eng/host.h"

using namespace eng;

namespace {

// Every test plays on root, which sits in a running scene. The fixture holds its own reference to
// root and to each timeline from make(), so tests may stop actions or remove root and then use
// both again.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        root = Node::create();
        root->retain();   // kept across removals
        scene->addChild(root);
        Director::instance()->runWithScene(scene);
        // One frame makes the scene the running one before a test starts; actions on a node that
        // is not running do not advance.
        host::step();
    }
    void TearDown() override {
        // The engine lets go of the scene and its actions first, while root is still held, and
        // only then is the fixture's reference given up.
        host::resetAll();
        root->release();
    }

    Timeline* make(double fps, std::vector<Timeline::Animation> anims, std::vector<Timeline::FrameEvent> events = {},
                   std::vector<Timeline::Track> tracks = {}) {
        Timeline* t = Timeline::create(fps, std::move(anims), std::move(events), std::move(tracks));
        // Without this reference the timeline could be freed by the stopAllActions in start(),
        // just before it is run again.
        t->retain();
        owned.push_back(t);
        return t;
    }
    // The destructor runs after TearDown, so the timelines are released once the engine has
    // already dropped its own references.
    ~TimelineTest() override {
        for (Timeline* t : owned) t->release();
    }

    // The screen pattern: callback, stopAllActions on the root, runAction, play.
    void start(Timeline* t, const std::string& clip, bool loop = false) {
        // Dropping the earlier run first keeps the timeline from being attached twice. play()
        // comes last and puts it on the clip's first frame at once, before any step.
        root->stopAllActions();
        root->runAction(t);
        t->play(clip, loop);
    }
    // Steps until the counter moves (at most `limit` frames); the number of steps taken, or -1.
    int stepsUntil(const int& counter, int limit = 500) {
        // Compares with the value on entry, so a counter that is already above zero can be waited
        // on again.
        const int before = counter;
        for (int i = 1; i <= limit; ++i) {
            host::step();
            if (counter != before) return i;
        }
        return -1;
    }

    Scene* scene = nullptr;
    Node* root = nullptr;
    std::vector<Timeline*> owned;
};

TEST_F(TimelineTest, ClipEndsOnTheDecidedStep) {
    // The step is the clip's length in seconds divided by 0.02, rounded up, and at least 1. 15
    // frames at 60 fps last 0.25 s, or 12.5 steps, so 13; 24 frames at 24 fps last 1 s, so 50; an
    // empty clip still ends on step 1.
    struct Case {
        int frames;
        double fps;
        int step;
    } cases[] = {
        {15, 60, 13}, {30, 60, 25}, {0, 60, 1}, {60, 60, 50}, {12, 60, 10}, {24, 24, 50}, {1, 60, 1}, {16, 60, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames at " + std::to_string(c.fps));
        // Starting at frame 10 shows that frames are counted from the clip's start and not from
        // zero.
        Timeline* t = make(c.fps, {{"clip", 10, 10 + c.frames}});
        int ends = 0;
        t->setEndCallback("clip", [&] {
            ++ends;
            // When the callback runs the frame is already clamped to the end, although 13 steps of
            // 1.2 frames would have gone 0.6 past it.
            EXPECT_EQ(t->currentFrame(), 10 + c.frames);
        });
        start(t, "clip");
        EXPECT_EQ(t->currentFrame(), 10);
        EXPECT_EQ(stepsUntil(ends), c.step);
        EXPECT_FALSE(t->isPlaying());
        // The finished timeline is still attached and keeps being stepped, but must not report its
        // end again.
        host::step(5);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TimelineTest, Animation0EndFiresOnceOnStep13AndAgainOnASecondPlay) {
    Timeline* t = make(60, {{"animation0", 0, 15}, {"animation1", 16, 30}});
    std::vector<uint64_t> fired;
    t->setEndCallback("animation0", [&] { fired.push_back(Director::instance()->frameNumber()); });
    int other = 0;
    t->setEndCallback("animation1", [&] { ++other; });

    // Read before the play, so the first advance falls in frame f0 + 1 and the thirteenth in f0 +
    // 13.
    const uint64_t f0 = Director::instance()->frameNumber();
    start(t, "animation0");
    host::step(40);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], f0 + 13);

    const uint64_t f1 = Director::instance()->frameNumber();
    start(t, "animation0");
    host::step(40);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1], f1 + 13);
    // animation1 begins on the frame right after animation0 ends; reaching the end must not spill
    // over into it.
    EXPECT_EQ(other, 0);
    EXPECT_EQ(root->runningActionCount(), 1);   // never done: still attached
}

TEST_F(TimelineTest, LastFrameCallbackFollowsTheClipsEndCallback) {
    Timeline* t = make(60, {{"a", 0, 6}});
    std::vector<std::string> order;
    t->setEndCallback("a", [&] { order.push_back("end"); });
    t->setLastFrameCallback([&] { order.push_back("last"); });
    // Six frames take five steps, so the clip is over well within the ten below. The timeline
    // stays attached, which is why playRange can follow without another start().
    start(t, "a");
    host::step(10);
    t->playRange(0, 3, false);   // a range has no name: only the last-frame callback
    host::step(10);
    EXPECT_EQ(order, (std::vector<std::string>{"end", "last", "last"}));
}

TEST_F(TimelineTest, CallbacksAreReplacedAndCleared) {
    Timeline* t = make(60, {{"a", 0, 3}});
    std::string got;
    t->setEndCallback("a", [&] { got += "first"; });
    t->setEndCallback("a", [&] { got += "second"; });
    start(t, "a");
    host::step(10);
    EXPECT_EQ(got, "second");
    // An empty function removes the callback, so the second full play adds nothing to the string.
    t->setEndCallback("a", {});
    start(t, "a");
    host::step(10);
    EXPECT_EQ(got, "second");
}

TEST_F(TimelineTest, StoppedOrReplacedPlaysNeverFireTheirOldCallback) {
    // The interrupts are plain function pointers, so their lambdas capture nothing and get the
    // node and the timeline as arguments.
    struct Case {
        const char* name;
        void (*interrupt)(Node* root, Timeline* t);
    } cases[] = {
        {"stopAllActions on the root", [](Node* r, Timeline*) { r->stopAllActions(); }},
        {"another clip played", [](Node*, Timeline* t) { t->play("b", false); }},
        {"paused", [](Node*, Timeline* t) { t->pause(); }},
        {"rewound", [](Node*, Timeline* t) { t->pauseAtFrame(0); }},
        {"root removed with cleanup", [](Node* r, Timeline*) { r->removeFromParent(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!root->getParent()) scene->addChild(root);
        // Clip a needs 25 steps and is cut short after 10. Clip b takes 50, so it is still playing
        // when the 40 steps after the interrupt are over.
        Timeline* t = make(60, {{"a", 0, 30}, {"b", 40, 100}});
        int fired = 0;
        t->setEndCallback("a", [&] { ++fired; });
        start(t, "a");
        host::step(10);
        c.interrupt(root, t);
        // Much longer than the 15 steps clip a had left, so a callback that survived the interrupt
        // would have fired by now.
        host::step(40);
        EXPECT_EQ(fired, 0);
        // A fresh run of the same timeline plays and fires normally.
        if (!root->getParent()) scene->addChild(root);
        start(t, "a");
        // The replay starts from frame 0 again and needs its full 25 steps. The single firing also
        // shows that the interrupted run left nothing behind.
        host::step(30);
        EXPECT_EQ(fired, 1);
        root->stopAllActions();
    }
}

TEST_F(TimelineTest, ResumeContinuesAPausedClip) {
    Timeline* t = make(50, {{"a", 0, 10}});   // 10 steps
    int fired = 0;
    t->setEndCallback("a", [&] { ++fired; });
    start(t, "a");
    host::step(4);
    t->pause();
    host::step(20);
    // At 50 fps one step is exactly one frame, so four steps give frame 4 and the twenty paused
    // ones add nothing. Six frames remain after the resume.
    EXPECT_EQ(t->currentFrame(), 4);
    t->resume();
    EXPECT_EQ(stepsUntil(fired), 6);
}

TEST_F(TimelineTest, ManyReRunsAndACallbackReplayingItsOwnTimeline) {
    Timeline* t = make(60, {{"animation0", 0, 15}, {"animation1", 16, 31}});
    int enters = 0, exits = 0;
    // Leaving plays the enter clip again from inside the exit clip's own callback.
    t->setEndCallback("animation1", [&] {
        // This runs inside the timeline's own step: start() detaches and reattaches the timeline
        // that is calling back, which works because the fixture still holds it. It also sets a
        // callback for one clip from within that of another.
        ++exits;
        t->setEndCallback("animation0", [&] { ++enters; });
        start(t, "animation0");
    });
    for (int i = 0; i < 25; ++i) {
        start(t, "animation1");
        host::step(14);   // 13 steps for animation1 (15 frames), the replayed animation0 still running
        // Together with the last step of the line above, the replayed animation0 gets 14 steps for
        // the 13 it needs, so both clips finish in each round.
        host::step(13);
    }
    EXPECT_EQ(exits, 25);
    EXPECT_EQ(enters, 25);
    EXPECT_EQ(root->runningActionCount(), 1);
}

TEST_F(TimelineTest, CallbackFreeingTheTimelinesOwnerIsSafe) {
    // A banner holds the only reference to its timeline and removes itself at the last frame.
    Node* banner = Node::create();
    root->addChild(banner);
    // Not built with make(), since the fixture would hold a second reference and the timeline
    // would never be freed inside its callback.
    Timeline* t = Timeline::create(60, {{"show", 0, 6}}, {}, {});
    t->retain();   // the banner's reference
    // Removing the banner drops the action's reference and the release drops the last one held
    // here, both while the timeline is still in the middle of calling back.
    t->setLastFrameCallback([banner, t] {
        banner->removeFromParent();
        t->release();
    });
    banner->runAction(t);
    t->play("show", false);
    // The clip ends on step 5, and the other five frames run with banner and timeline gone.
    host::step(10);
    EXPECT_EQ(root->getChildrenCount(), 0);
}

TEST_F(TimelineTest, LoopingPlayCallsBackEveryLap) {
    Timeline* t = make(50, {{"spin", 0, 10}}, {{0, "start"}, {5, "mid"}});   // 10 steps a lap
    std::vector<std::string> seen;
    t->setEndCallback("spin", [&] { seen.push_back("end"); });
    t->setFrameEventCallback([&](const std::string& e, int frame) { seen.push_back(e + "@" + std::to_string(frame)); });
    start(t, "spin", true);
    host::step(25);
    // 25 steps are two and a half laps: the laps end on steps 10 and 20, and the last entry is
    // frame 5 of the third lap. Each lap reports its end before the next one's frame 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"start@0", "mid@5", "end", "start@0", "mid@5", "end", "start@0",
                                              "mid@5"}));
    EXPECT_TRUE(t->isPlaying());
}

TEST_F(TimelineTest, FrameEventsFireOnCrossingInsideTheClip) {
    // The events at 5 and 41 lie just outside the clip and must stay silent, while those on its
    // first and last frame count as inside. Two events on frame 20 check that they fire in the
    // order given.
    Timeline* t = make(60, {{"a", 10, 40}}, {{5, "before"}, {10, "first"}, {20, "x"}, {20, "y"}, {40, "last"},
                                            {41, "after"}});
    std::vector<std::pair<std::string, uint64_t>> seen;
    t->setFrameEventCallback([&](const std::string& e, int) { seen.emplace_back(e, Director::instance()->frameNumber()); });
    // An event on the clip's first frame fires with the first advance, in frame f0 + 1, and not
    // inside play().
    const uint64_t f0 = Director::instance()->frameNumber();
    start(t, "a");
    host::step(30);
    // 1.2 frames per step: frame 20 is crossed on step 9 (20.8), the end (frame 40) on step 25.
    std::vector<std::pair<std::string, uint64_t>> expected = {
        {"first", f0 + 1}, {"x", f0 + 9}, {"y", f0 + 9}, {"last", f0 + 25}};
    EXPECT_EQ(seen, expected);
}

TEST_F(TimelineTest, TracksInterpolateAndSkipMissingPaths) {
    Node* panel = Node::create();
    panel->setTag(101);
    Node* icon = Node::create();
    icon->setTag(5);
    panel->addChild(icon);
    root->addChild(panel);
    std::vector<Timeline::Track> tracks(4);
    // A path is a chain of tags going down from the node that runs the timeline: 101 is the panel,
    // then 5 the icon inside it.
    tracks[0].path = {101};
    tracks[0].prop = Timeline::Prop::Opacity;
    // Opacity is interpolated linearly, 20 a frame here, so frame 4 gives 80.
    tracks[0].keys = {{0, {0}}, {10, {200}}};
    tracks[1].path = {101, 5};
    tracks[1].prop = Timeline::Prop::Visible;
    // Visibility does not blend: the icon stays hidden until the key at frame 8 is reached.
    tracks[1].keys = {{0, {0}}, {8, {1}}};
    tracks[2].path = {101, 5};
    tracks[2].prop = Timeline::Prop::Pos;
    // Before the first key its value holds and after the last key the last one does, so frame 1
    // shows (10, 20) and frame 8 shows (30, 60). Frame 4 is halfway, at (20, 40).
    tracks[2].keys = {{2, {10, 20}}, {6, {30, 60}}};
    tracks[3].path = {999};   // no such node: skipped
    tracks[3].prop = Timeline::Prop::Scale;
    tracks[3].keys = {{0, {2, 2}}};
    Timeline* t = make(50, {{"a", 0, 10}}, {}, tracks);
    start(t, "a");

    struct Probe {
        int steps;   // cumulative; one frame per step at 50 fps
        uint8_t opacity;
        bool visible;
        Vec2 pos;
    } probes[] = {
        {1, 20, false, {10, 20}},
        {4, 80, false, {20, 40}},
        {8, 160, true, {30, 60}},
        {10, 200, true, {30, 60}},
    };
    int done = 0;
    for (const auto& p : probes) {
        // The probes give totals, so only the difference to the previous one is stepped.
        host::step(p.steps - done);
        done = p.steps;
        SCOPED_TRACE(p.steps);
        EXPECT_EQ(panel->getOpacity(), p.opacity);
        EXPECT_EQ(icon->isVisible(), p.visible);
        EXPECT_NEAR(icon->getPosition().x, p.pos.x, 1e-3);
        EXPECT_NEAR(icon->getPosition().y, p.pos.y, 1e-3);
    }
    // The track with the missing path must not fall back to the node the timeline runs on.
    EXPECT_EQ(root->getScale(), 1);
    t->pauseAtFrame(0);   // attached: the tracks show frame 0
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(TimelineTest, PauseAtFrameZeroRewindsPausedAndUnknownClipsChangeNothing) {
    Timeline* t = make(60, {{"animation0", 0, 15}});
    EXPECT_TRUE(t->hasAnimation("animation0"));
    EXPECT_FALSE(t->hasAnimation("animation1"));
    int s = -1, e = -1;
    EXPECT_TRUE(t->animationRange("animation0", &s, &e));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 15);
    EXPECT_FALSE(t->animationRange("nope", &s, &e));

    t->pauseAtFrame(0);   // detached, right after loading
    EXPECT_EQ(t->currentFrame(), 0);
    EXPECT_FALSE(t->isPlaying());
    // Attaching does not start anything: a paused timeline stays on frame 0 through all twenty
    // steps.
    root->runAction(t);
    host::step(20);
    EXPECT_EQ(t->currentFrame(), 0);

    t->play("animation0", false);
    host::step(3);
    const int at = t->currentFrame();
    // Clears what was logged so far, so that a line found below can only come from the play of the
    // unknown clip.
    clearLog();
    t->play("animation9", false);
    EXPECT_FALSE(logLines().empty());
    EXPECT_TRUE(t->isPlaying());
    EXPECT_EQ(t->currentFrame(), at);
    // A refused play leaves the clip, its frame and its playing state as they were, instead of
    // stopping it.
    EXPECT_EQ(t->currentAnimation(), "animation0");
}

TEST_F(TimelineTest, AdvancesOnlyOnARunningTarget) {
    Timeline* t = make(60, {{"a", 0, 15}});
    int fired = 0;
    t->setEndCallback("a", [&] { ++fired; });
    Node* detached = Node::create();
    // The node has no parent yet, so this reference keeps it alive through the thirty steps.
    detached->retain();
    detached->runAction(t);
    t->play("a", false);
    host::step(30);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t->currentFrame(), 0);
    root->addChild(detached);   // starts running: the clip plays from here
    // The full 13 steps are needed, so the time spent off the scene was not saved up and applied
    // on entry.
    EXPECT_EQ(stepsUntil(fired), 13);
    detached->release();
}

TEST_F(TimelineTest, CloneCopiesTheDataButNotTheCallbacks) {
    Timeline* t = make(30, {{"a", 0, 3}}, {{1, "e"}});
    int fired = 0;
    t->setEndCallback("a", [&] { ++fired; });
    auto* copy = static_cast<Timeline*>(t->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->fps(), 30);
    EXPECT_TRUE(copy->hasAnimation("a"));
    root->runAction(copy);
    copy->play("a", false);
    // Three frames at 30 fps take 5 steps, so the copy runs to its end. That it is no longer
    // playing shows the end was reached, and that fired stayed 0 shows the callback was not
    // copied.
    host::step(10);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
