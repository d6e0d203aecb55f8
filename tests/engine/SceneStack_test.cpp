// The scene stack: run, push, pop, replace, fades, and end() with teardown after the frame.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/Actions.h"
#include "eng/FadeTransition.h"
#include "eng/Reset.h"
#include "testing/ProbeNode.h"

using namespace eng;
using eng::testing::ProbeNode;

namespace {

class SceneStack : public EngineFixture {
protected:
    // A scene with one probe child counting its updates.
    Scene* probeScene(ProbeNode** probe, bool* destroyed = nullptr) {
        Scene* s = Scene::create();
        ProbeNode* p = ProbeNode::create();
        p->destroyed = destroyed;
        p->scheduleUpdate();
        s->addChild(p);
        *probe = p;
        return s;
    }
};

TEST_F(SceneStack, RequestsApplyInTheNextFrameInCallOrder) {
    Scene* a = Scene::create();
    a->retain();   // replaced in the same frame it was pushed: the stack lets it go
    Scene* b = Scene::create();
    Director* d = Director::instance();
    d->pushScene(a);
    d->replaceScene(b);
    EXPECT_EQ(d->runningScene(), scene);   // nothing before the frame
    step(1);
    EXPECT_EQ(d->runningScene(), b);
    EXPECT_EQ(d->sceneCount(), 2u);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->refCount(), 1);
    a->release();
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(scene->isRunning());
    d->popScene();
    d->popScene();   // the last scene stays
    step(1);
    EXPECT_EQ(d->runningScene(), scene);
    EXPECT_EQ(d->sceneCount(), 1u);
    EXPECT_TRUE(scene->isRunning());
    d->pushScene(nullptr);
    step(1);
    EXPECT_EQ(d->sceneCount(), 1u);
}

TEST_F(SceneStack, PushFreezesTheSceneBelowAndPopResumesIt) {
    ProbeNode* lower;
    ProbeNode* upper;
    bool upperDestroyed = false;
    Director* d = Director::instance();
    d->replaceScene(probeScene(&lower));
    step(3);   // the replace applies in phase 0 of the first, before its updates
    EXPECT_EQ(lower->updates, 3);
    d->pushScene(probeScene(&upper, &upperDestroyed));
    step(4);
    EXPECT_EQ(lower->updates, 3);
    EXPECT_EQ(upper->updates, 4);
    EXPECT_EQ(lower->exits, 1);
    d->popScene();
    step(2);
    EXPECT_TRUE(upperDestroyed);   // popped: exited, cleaned up, released
    EXPECT_EQ(lower->updates, 5);
    EXPECT_EQ(lower->enters, 2);
}

TEST_F(SceneStack, FadeFreezesTheOldSceneRunsTheNewOneAndEndsAfterItsDuration) {
    ProbeNode* oldProbe;
    ProbeNode* newProbe;
    bool oldDestroyed = false;
    Director* d = Director::instance();
    d->replaceScene(probeScene(&oldProbe, &oldDestroyed));
    step(2);
    int doneAt = 0;
    Scene* next = probeScene(&newProbe);
    newProbe->onTransitionDoneHook = [&](ProbeNode*) { doneAt = static_cast<int>(frame()); };
    const int requested = static_cast<int>(frame());
    d->replaceScene(FadeTransition::create(1.0, next, Color3B{255, 255, 255}));
    step(1);
    EXPECT_EQ(oldProbe->updates, 2);   // frozen at once
    EXPECT_TRUE(d->inTransition());
    EXPECT_EQ(d->runningScene(), next);
    EXPECT_FALSE(oldProbe->isRunning());
    EXPECT_TRUE(newProbe->isRunning());
    step(49);
    EXPECT_TRUE(d->inTransition());
    EXPECT_EQ(doneAt, 0);
    EXPECT_FALSE(oldDestroyed);
    EXPECT_EQ(oldProbe->updates, 2);
    step(1);   // 50 later frames = 1 s
    EXPECT_FALSE(d->inTransition());
    EXPECT_EQ(doneAt, requested + 1 + 50);
    EXPECT_TRUE(oldDestroyed);
    EXPECT_EQ(newProbe->updates, 51);   // the incoming scene ran from the frame the fade began
}

TEST_F(SceneStack, EndTearsDownAfterTheFrame) {
    ProbeNode* p;
    bool destroyed = false;
    Director* d = Director::instance();
    d->replaceScene(probeScene(&p, &destroyed));
    step(1);
    bool laterUpdateRan = false;
    p->onUpdate = [&](ProbeNode* self, float) {
        d->end();
        // still in the frame: nothing torn down yet
        EXPECT_TRUE(self->isRunning());
        EXPECT_FALSE(d->hasEnded());
    };
    ProbeNode* second = ProbeNode::create();
    second->onUpdate = [&](ProbeNode*, float) { laterUpdateRan = true; };
    second->scheduleUpdate();
    d->runningScene()->addChild(second);
    EXPECT_FALSE(eng::host::step(1));
    EXPECT_TRUE(laterUpdateRan);   // the rest of the frame still ran
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(d->hasEnded());
    EXPECT_EQ(d->sceneCount(), 0u);
    EXPECT_EQ(d->runningScene(), nullptr);
    EXPECT_FALSE(d->mainLoop(0.02));
}

int g_teardowns = 0;
void countTeardown(ResetLevel level) {
    if (level == ResetLevel::Teardown) ++g_teardowns;
}

TEST_F(SceneStack, TeardownRunsTheResetHooksOnce) {
    static const bool kReg = addResetHook(&countTeardown);
    addResetHook(&countTeardown);   // a second registration keeps one entry
    ASSERT_TRUE(kReg);
    g_teardowns = 0;
    Director::instance()->end();
    step(1);
    step(1);
    EXPECT_EQ(g_teardowns, 1);
}

TEST_F(SceneStack, StoppedLoopRunsNoFrameUntilStarted) {
    ProbeNode* p = ProbeNode::create();
    p->scheduleUpdate();
    scene->addChild(p);
    Director* d = Director::instance();
    const uint64_t before = frame();
    d->stopLoop();
    EXPECT_TRUE(d->mainLoop(0.02));
    EXPECT_TRUE(d->mainLoop(0.02));
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(p->updates, 0);
    d->startLoop();
    step(1);
    EXPECT_EQ(p->updates, 1);
}

}  // namespace
