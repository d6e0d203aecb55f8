// Counting rules of actions: finishing steps, the entry rule, overshoot hand-off, composites and
// start values; and the value curve of every action type.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/Actions.h"
#include "eng/Log.h"
#include "testing/ProbeNode.h"

using namespace eng;
using eng::testing::ProbeNode;

namespace {

// Expected step counts follow from step() advancing time by 0.02 s: a duration of d seconds ends
// on step d / 0.02, rounded up, and never before step 1.
class ActionTiming : public EngineFixture {
protected:
    // The node joins the running scene before it is returned, so the step() calls of a test drive
    // whatever is started on it.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
};

// 3.0 / 0.02 = 150, and the callback shares the step on which the delay ends. Checking both step
// 149 (2.98 s) and step 150 catches rounding drift in either direction.
TEST_F(ActionTiming, DelayThenCallFuncFiresOnStep150) {
    Node* n = addNode();
    const uint64_t start = frame();
    // Zero means "not fired yet"; a real firing stores a later frame number, which is above zero.
    uint64_t firedAt = 0;
    n->runAction(Sequence::create({Delay::create(3.0), CallFunc::create([&] { firedAt = frame(); })}));
    step(149);
    EXPECT_EQ(firedAt, 0u);
    EXPECT_EQ(n->runningActionCount(), 1);
    step(1);
    EXPECT_EQ(firedAt, start + 150);
    EXPECT_EQ(n->runningActionCount(), 0);
}

// Duration is in seconds; finishStep counts from 1, the first step after runAction.
struct FinishCase {
    double duration;
    int finishStep;
};

TEST_F(ActionTiming, IntervalFinishesOnTheStepReachingItsDuration) {
    // 0.03 needs two steps because 0.02 falls short and 0.04 passes it. Zero and negative
    // durations still take one step, since runAction itself applies nothing.
    const FinishCase cases[] = {{0.2, 10}, {0.0, 1}, {-1.0, 1}, {0.02, 1}, {0.03, 2}, {0.5, 25}, {1.0, 50}, {3.0, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        Node* n = addNode();
        n->setOpacity(0);
        n->runAction(FadeIn::create(c.duration));
        int steps = 0;
        // The cap turns an action that never finishes into a failed check instead of a hang; the
        // longest case needs 150 steps.
        while (n->runningActionCount() > 0 && steps < 1000) {
            step();
            ++steps;
        }
        EXPECT_EQ(steps, c.finishStep);
        // The end value must be exact even when the last step overshoots (0.03 ends at 0.04) or
        // the duration is zero or negative.
        EXPECT_EQ(n->getOpacity(), 255);
    }
}

TEST_F(ActionTiming, FadeInReaches255OnStep10) {
    Node* n = addNode();
    n->setOpacity(0);
    // Widened to double, 0.2f is about 0.200000003, just over ten steps of 0.02; taken literally
    // it could push the finish to step 11.
    const float seconds = 0.2f;   // a float duration counts as the decimal it stands for
    n->runAction(FadeIn::create(seconds));
    step(9);
    EXPECT_LT(n->getOpacity(), 255);
    // Nine tenths of 255 is 229.5, so both truncation to 229 and rounding to 230 pass.
    EXPECT_GE(n->getOpacity(), 229);
    step(1);
    EXPECT_EQ(n->getOpacity(), 255);
}

// Whatever is started during frame N or between N and N+1 first acts in N+1.
TEST_F(ActionTiming, EverythingMadeInFrameNActsFirstInNPlusOne) {
    ProbeNode* starter = ProbeNode::create();
    ProbeNode* target = ProbeNode::create();
    // The target is added after the starter, so a walk in child order would still reach it in
    // frame 5 if new work were not held back to the next frame.
    scene->addChild(starter);
    scene->addChild(target);
    uint64_t actionAt = 0, updateAt = 0, timerAt = 0, advanceAt = 0, madeIn = 0;
    // The probes keep only the first frame they see; update and advance go on firing, and later
    // calls would otherwise overwrite it.
    target->onUpdate = [&](ProbeNode*, float) {
        if (!updateAt) updateAt = frame();
    };
    target->onAdvance = [&](ProbeNode*, float) {
        if (!advanceAt) advanceAt = frame();
    };
    starter->onUpdate = [&](ProbeNode* self, float) {
        if (frame() != 5) return;
        madeIn = frame();
        // Four separate routes are started from inside one update callback: an action, the
        // per-frame update, a timer with zero delay and the advance hook. All must wait alike.
        target->runAction(CallFunc::create([&] { actionAt = frame(); }));
        target->scheduleUpdate();
        target->scheduleOnce([&](float) { timerAt = frame(); }, 0, "t");
        target->setAdvanceEnabled(true);
        self->unscheduleUpdate();
    };
    starter->scheduleUpdate();
    step(10);
    // An assert, because the four checks below mean nothing if the starter never acted in frame 5.
    ASSERT_EQ(madeIn, 5u);
    EXPECT_EQ(actionAt, 6u);
    EXPECT_EQ(updateAt, 6u);
    EXPECT_EQ(timerAt, 6u);
    EXPECT_EQ(advanceAt, 6u);

    // Between frames: the next frame.
    const uint64_t now = frame();
    uint64_t betweenAt = 0;
    target->runAction(CallFunc::create([&] { betweenAt = frame(); }));
    EXPECT_EQ(target->runningActionCount(), 1);   // counted at once
    step(1);
    EXPECT_EQ(betweenAt, now + 1);
}

TEST_F(ActionTiming, OvershootRunsThroughInstantMembersInTheSameStep) {
    Node* n = addNode();
    std::vector<std::string> events;
    // Each event records its name, frame and x, so one string proves order, step and position
    // together. The name is captured by value because the callback runs after mark has returned;
    // lround hides float noise such as 89.99999.
    auto mark = [&](const char* what) {
        return CallFunc::create([&events, &n, what] {
            events.push_back(std::string(what) + "@" + std::to_string(frame()) + " x=" +
                             std::to_string(static_cast<int>(std::lround(n->getPositionX()))));
        });
    };
    const uint64_t s = frame();
    // The list ends in a nullptr, which must not count as a member or disturb the five real ones.
    n->runAction(Sequence::create(
        {Delay::create(0.03), mark("a"), mark("b"), MoveBy::create(0.03, Vec2{90, 0}), mark("c"), nullptr}));
    step(2);   // the delay ends with 0.01 left over: a and b run, the move takes 0.01 of 0.03
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "a@" + std::to_string(s + 2) + " x=0");
    EXPECT_EQ(events[1], "b@" + std::to_string(s + 2) + " x=0");
    // The leftover 0.01 is a third of the move's 0.03, hence 90 / 3 = 30. Dropping it would leave
    // x at 0 and delay c by a step.
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-3);
    step(1);   // 0.03 elapsed: the move ends exactly and c runs in the same step
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], "c@" + std::to_string(s + 3) + " x=90");
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionTiming, SpawnEndsWithItsLongestChild) {
    Node* n = addNode();
    uint64_t doneAt = 0;
    const uint64_t s = frame();
    // The spawn lasts 0.2 s, ten steps, although its move is over after five; the sequence must
    // not go on to the callback at the shorter length.
    n->runAction(Sequence::create({Spawn::create({MoveBy::create(0.1, Vec2{10, 0}), FadeOut::create(0.2)}),
                                   CallFunc::create([&] { doneAt = frame(); })}));
    step(5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);   // the short child is done
    EXPECT_GT(n->getOpacity(), 0);
    step(5);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(doneAt, s + 10);
}

TEST_F(ActionTiming, RepeatForeverLapsKeepTheOvershoot) {
    Node* spin = addNode();
    auto* rf = RepeatForever::create(RotateBy::create(0.2, 90));
    spin->runAction(rf);
    Node* ticker = addNode();
    int laps = 0;
    // 0.05 is no multiple of 0.02: the first lap ends on step 3 with 0.01 left over. If that were
    // thrown away, every lap would take three steps and 25 steps would give 8 laps, not 10.
    ticker->runAction(RepeatForever::create(Sequence::create({Delay::create(0.05), CallFunc::create([&] { ++laps; })})));
    Node* instant = addNode();
    int instantCalls = 0;
    // An inner action without length never uses up the step's time, so looping until the time is
    // spent would never return.
    instant->runAction(RepeatForever::create(CallFunc::create([&] { ++instantCalls; })));
    step(25);
    EXPECT_NEAR(spin->getRotation(), 225.0f, 1e-3);   // two and a half laps, start value read per lap
    EXPECT_EQ(rf->laps(), 2);
    EXPECT_EQ(laps, 10);                               // 25 x 0.02 = 0.5 s = ten laps of 0.05 s
    EXPECT_EQ(instantCalls, 25);                       // d = 0: once per step
    EXPECT_EQ(spin->runningActionCount(), 1);          // never done
}

TEST_F(ActionTiming, StartValuesAreReadOnTheFirstStep) {
    Node* n = addNode();
    n->runAction(MoveBy::create(0.1, Vec2{10, 0}));
    n->setPosition(100, 0);   // after runAction, same frame: honoured
    Node* m = addNode();
    // The delay fills steps 1 and 2, the move steps 3 and 4. After step 3 it is halfway from 50 to
    // 0, hence 25; a start read at runAction would give 0.
    m->runAction(Sequence::create({Delay::create(0.04), MoveTo::create(0.04, Vec2{0, 0})}));
    step(1);
    m->setPosition(50, 50);   // during the delay: the move starts from here
    step(2);
    EXPECT_NEAR(m->getPositionX(), 25.0f, 1e-3);
    step(3);
    EXPECT_EQ(n->getPosition(), (Vec2{110, 0}));
    EXPECT_EQ(m->getPosition(), (Vec2{0, 0}));
}

TEST_F(ActionTiming, CloneRunsIndependentlyAndARunningActionIsNotShared) {
    Node* a = addNode();
    Node* b = addNode();
    auto* move = MoveBy::create(0.1, Vec2{10, 0});
    a->runAction(move);
    // Emptied first, so that a line found afterwards comes from the refused runAction.
    clearLog();
    b->runAction(move);   // already running on a: ignored
    EXPECT_EQ(b->runningActionCount(), 0);
    EXPECT_FALSE(logLines().empty());
    // The clone is taken while the original is running, yet must start on its own node with its
    // own clock; both end on step 5.
    b->runAction(move->clone());
    step(5);
    EXPECT_FLOAT_EQ(a->getPositionX(), 10);
    EXPECT_FLOAT_EQ(b->getPositionX(), 10);
}

// make is a factory, so each case builds its action only when its turn comes; check looks at the
// node after the given number of steps.
struct CurveCase {
    const char* name;
    std::function<Action*()> make;
    int steps;
    std::function<void(Node*)> check;
};

TEST_F(ActionTiming, EveryActionTypeFollowsItsCurve) {
    // Expected values assume a new node's defaults: position 0, scale 1, opacity 255, white.
    // FadeOut after 4 steps is 0.08 / 0.2 = 0.4 done, 255 x 0.6 = 153. TintTo at half gives 127.5
    // and 177.5, rounded up to 128 and 178. JumpTo at 0.26 s is 0.52 through the first of two
    // jumps, which gives the 0.52 x 0.48 in its height. EaseBackOut passes 100 at step 35, so
    // eased progress above 1 must not be clamped.
    const CurveCase cases[] = {
        {"MoveTo mid", [] { return MoveTo::create(1.0, Vec2{100, 200}); }, 25,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 50, 1e-3); EXPECT_NEAR(n->getPositionY(), 100, 1e-3); }},
        {"MoveTo end", [] { return MoveTo::create(0.3, Vec2{100.3f, 200.7f}); }, 15,
         [](Node* n) { EXPECT_EQ(n->getPosition(), (Vec2{100.3f, 200.7f})); }},
        {"MoveBy", [] { return MoveBy::create(1.0, Vec2{-40, 20}); }, 10,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), -8, 1e-3); EXPECT_NEAR(n->getPositionY(), 4, 1e-3); }},
        {"JumpTo mid", [] { return JumpTo::create(1.0, Vec2{100, 0}, 50, 2); }, 13,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 26, 1e-3); EXPECT_NEAR(n->getPositionY(), 4 * 50 * 0.52 * 0.48, 1e-2); }},
        {"JumpTo end", [] { return JumpTo::create(1.0, Vec2{100, 0}, 50, 2); }, 50,
         [](Node* n) { EXPECT_EQ(n->getPosition(), (Vec2{100, 0})); }},
        {"ScaleTo", [] { return ScaleTo::create(0.2, 3.0f, 0.0f); }, 5,
         [](Node* n) { EXPECT_NEAR(n->getScaleX(), 2.0f, 1e-4); EXPECT_NEAR(n->getScaleY(), 0.5f, 1e-4); }},
        {"ScaleTo uniform end", [] { return ScaleTo::create(0.2, 0.25f); }, 10,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 0.25f); EXPECT_FLOAT_EQ(n->getScaleY(), 0.25f); }},
        {"RotateBy", [] { return RotateBy::create(0.5, -180); }, 5,
         [](Node* n) { EXPECT_NEAR(n->getRotation(), -36, 1e-3); }},
        {"FadeOut", [] { return FadeOut::create(0.2); }, 4, [](Node* n) { EXPECT_EQ(n->getOpacity(), 153); }},
        {"FadeTo", [] { return FadeTo::create(0.2, 55); }, 5, [](Node* n) { EXPECT_EQ(n->getOpacity(), 155); }},
        {"TintTo", [] { return TintTo::create(0.2, 0, 100, 255); }, 5,
         [](Node* n) { EXPECT_EQ(n->getColor(), (Color3B{128, 178, 255})); }},
        {"EaseQuinticIn", [] { return EaseQuinticIn::create(MoveBy::create(1.0, Vec2{1000, 0})); }, 25,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 1000 * std::pow(0.5, 5), 1e-2); }},
        {"EaseBackOut overshoots", [] { return EaseBackOut::create(MoveBy::create(1.0, Vec2{100, 0})); }, 35,
         [](Node* n) { EXPECT_GT(n->getPositionX(), 100.0f); }},
        {"EaseBackOut settles", [] { return EaseBackOut::create(MoveBy::create(1.0, Vec2{100, 0})); }, 50,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 100.0f, 1e-3); }},
        {"Hide", [] { return Hide::create(); }, 1, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Show", [] { return Sequence::create({Hide::create(), Delay::create(0.1), Show::create()}); }, 5,
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node per case keeps one curve's end values from becoming the next one's start.
        Node* n = addNode();
        n->runAction(c.make());
        step(c.steps);
        c.check(n);
    }
}

// Opacity and visibility are independent: a node faded to 0 still reports itself visible, so code
// that needs it hidden must add a Hide.
TEST_F(ActionTiming, FadeLeavesVisibility) {
    Node* n = addNode();
    n->runAction(FadeOut::create(0.02));
    step(1);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_TRUE(n->isVisible());
}

}  // namespace
