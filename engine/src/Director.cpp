/*
 * Runs the frame loop and owns the scene stack. Scene calls only queue a retained request;
 * mainLoop() applies the queue first, then advances a fade, handles input, posted functions,
 * actions, updates and timers, visits the top scene and drains the autorelease pool. A replace
 * with a fade puts the new scene on the stack at once, while the old one waits in m_fadeOld for
 * its cleanup. end() only sets a flag, and teardown follows at the close of a frame.
 */
#include "eng/Director.h"

#include "ActionManager.h"
#include "Scheduler.h"
#include "eng/AutoreleasePool.h"
#include "eng/FadeTransition.h"
#include "eng/Input.h"
#include "eng/Log.h"
#include "eng/Reset.h"
#include "eng/Scene.h"
#include "eng/View.h"

namespace eng {
namespace {

// A transition handed to run or push stands for its scene.
Scene* unwrap(Scene* s) {
    if (auto* f = dynamic_cast<FadeTransition*>(s)) return f->nextScene();
    return s;
}

void enterRunning(Scene* s) {
    // Keeps the scene alive through both callbacks, even if the first one drops its other
    // references.
    s->retain();
    s->onEnter();
    s->onEnterTransitionDidFinish();
    s->release();
}

// Without cleanup the scene can be entered again later, as when a pushed scene is popped off it.
// The isRunning() check avoids a second exit.
void leave(Scene* s, bool cleanup) {
    s->retain();
    if (s->isRunning()) s->onExit();
    if (cleanup) s->cleanup();
    s->release();
}

}  // namespace

Director* Director::instance() {
    static Director* d = new Director();   // never destroyed: nodes may die during static destruction
    return d;
}

void Director::setView(View* view) {
    // Retained before the old view is released, so setting the same view again does not destroy
    // it.
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

Size Director::winSize() const { return m_view ? m_view->designSize() : Size{1024, 576}; }

Scene* Director::runningScene() const { return m_stack.empty() ? nullptr : m_stack.back(); }

// ---- scene requests

void Director::request(Request::Kind kind, Scene* scene) {
    if (kind != Request::Pop && !scene) {
        log("Director: null scene ignored");
        return;
    }
    if (m_ended) {
        log("Director: scene request after the end ignored");
        return;
    }
    // The queue holds its own reference, given back after the request is applied or when teardown
    // discards it.
    if (scene) scene->retain();
    m_requests.push_back(Request{kind, scene});
}

void Director::runWithScene(Scene* scene) { request(Request::Run, scene); }
void Director::pushScene(Scene* scene) { request(Request::Push, scene); }
void Director::popScene() { request(Request::Pop, nullptr); }
void Director::replaceScene(Scene* scene) { request(Request::Replace, scene); }

void Director::applyRequests() {
    if (m_requests.empty()) return;
    m_applying.swap(m_requests);   // requests made while applying wait for the next frame
    for (const Request& r : m_applying) {
        apply(r);
        if (r.scene) r.scene->release();
    }
    m_applying.clear();
    Input::shared()->dropClaims();
}

void Director::apply(const Request& r) {
    if (m_fadeOld) finishFade();   // a new request completes a running fade at once
    switch (r.kind) {
        case Request::Run:
        case Request::Push: {
            Scene* in = unwrap(r.scene);
            // Run and Push act alike: the scene on top exits without cleanup and stays on the
            // stack below the new one.
            if (Scene* top = runningScene()) leave(top, false);
            in->retain();
            m_stack.push_back(in);
            if (m_sceneWatch) m_sceneWatch("pushed", in);
            enterRunning(in);
            break;
        }
        case Request::Pop: {
            if (m_stack.size() <= 1) {
                log("Director::popScene: the last scene is not popped");
                return;
            }
            Scene* top = m_stack.back();
            m_stack.pop_back();
            if (m_sceneWatch) m_sceneWatch("popped", top);
            leave(top, true);
            // Gives up the stack's reference; leave() released only the one it took itself.
            top->release();
            enterRunning(m_stack.back());
            break;
        }
        case Request::Replace: {
            auto* fade = dynamic_cast<FadeTransition*>(r.scene);
            Scene* in = unwrap(r.scene);
            if (m_sceneWatch) m_sceneWatch("replaced", in);
            if (m_stack.empty()) {
                in->retain();
                m_stack.push_back(in);
                enterRunning(in);
                break;
            }
            Scene* old = m_stack.back();
            leave(old, !fade);   // with a fade the old scene stays frozen until the fade ends
            in->retain();
            m_stack.back() = in;
            if (fade) {
                // The stack's reference to the old scene passes to m_fadeOld, and finishFade() or
                // teardown() releases it.
                m_fadeOld = old;
                m_fade = fade;
                fade->retain();
                m_fadeElapsed = 0;
                // advanceFade() runs later in this same frame; the stored number makes it skip
                // that call, so the fade counts time from the next frame.
                m_fadeStartFrame = m_frame;
                in->retain();
                // Only onEnter() is sent now; onEnterTransitionDidFinish() waits for finishFade().
                in->onEnter();
                in->release();
            } else {
                old->release();
                enterRunning(in);
            }
            break;
        }
    }
}

void Director::advanceFade(double dt) {
    if (!m_fadeOld || m_fadeStartFrame == m_frame) return;
    m_fadeElapsed += dt;
    // The tolerance absorbs rounding in the sum: in double arithmetic ten steps of 0.1 give
    // slightly less than 1, which must still end a one-second fade.
    if (m_fadeElapsed >= m_fade->duration() - 1e-9) finishFade();
}

void Director::finishFade() {
    Scene* old = m_fadeOld;
    FadeTransition* fade = m_fade;
    // Cleared first, so code run by the callbacks below no longer sees a fade in progress.
    m_fadeOld = nullptr;
    m_fade = nullptr;
    old->cleanup();
    old->release();
    Scene* next = fade->nextScene();
    // The new scene hears that the transition is over only if it is still running and on top.
    if (next->isRunning() && runningScene() == next) {
        next->retain();
        next->onEnterTransitionDidFinish();
        next->release();
    }
    fade->release();
}

// ---- frame loop

void Director::end() { m_endRequested = true; }

bool Director::mainLoop(double dt) {
    if (m_ended) return false;
    // A stopped director skips the whole frame but returns true, so the caller keeps looping.
    if (m_stopped) return true;
    ++m_frame;
    m_inFrame = true;
    m_lastDt = dt;

    // 0: scene requests, fade
    applyRequests();
    advanceFade(dt);

    // 1: input
    if (m_fadeOld)
        Input::shared()->discardQueued();
    else
        Input::shared()->deliverQueued();

    // 2: posted functions, in arrival order
    {
        // The lock covers just the swap, so a posted function can call post() without a deadlock;
        // what it posts runs next frame.
        std::lock_guard<std::mutex> lock(m_postMutex);
        m_running.swap(m_posts);
    }
    for (size_t i = 0; i < m_running.size(); ++i) {
        // Moved to a local, so its captures are destroyed right after its turn and not when the
        // list is cleared.
        std::function<void()> fn = std::move(m_running[i]);
        if (fn) fn();
    }
    m_running.clear();

    // 3: actions
    ActionManager::shared()->runActions(dt, m_frame);

    // 4: updates, internal advances, timers
    Scheduler* sch = Scheduler::shared();
    sch->runUpdates(static_cast<float>(dt), m_frame);
    sch->runAdvances(static_cast<float>(dt), m_frame);
    sch->runTimers(dt, m_frame);

    // 5: visit
    m_drawList.clear();
    if (Scene* s = runningScene()) {
        std::vector<DrawRecord>* previous = m_drawTarget;
        // The frame's list is the draw target only during this visit; the earlier target is put
        // back afterwards.
        m_drawTarget = &m_drawList;
        s->visitAt(Affine{}, 255, false);
        m_drawTarget = previous;
    }

    // 6: autorelease pool
    AutoreleasePool::shared()->drain();
    m_inFrame = false;

    // 7: teardown after end()
    if (m_endRequested) {
        teardown();
        return false;
    }
    return true;
}

void Director::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(m_postMutex);
    // Tested under the mutex that guards the change in teardown(), so a late post is either queued
    // before the final clear or refused.
    if (m_ended || !fn) return;   // nothing runs after the end
    m_posts.push_back(std::move(fn));
}

void Director::teardown() {
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        // Set before anything is torn down, so requests and posts made by the callbacks below are
        // refused.
        m_ended = true;
    }
    std::vector<Request> pending;
    pending.swap(m_requests);
    for (const Request& r : pending)
        if (r.scene) r.scene->release();
    if (m_fadeOld) {
        m_fadeOld->cleanup();
        m_fadeOld->release();
        m_fadeOld = nullptr;
    }
    if (m_fade) {
        m_fade->release();
        m_fade = nullptr;
    }
    while (!m_stack.empty()) {
        Scene* s = m_stack.back();
        // Popped before it leaves, so runningScene() called from its callbacks gives the scene
        // below, or null.
        m_stack.pop_back();
        leave(s, true);
        s->release();
    }
    m_drawList.clear();
    AutoreleasePool::shared()->drain();
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        m_posts.clear();
    }
    m_running.clear();
    Input::shared()->reset();
    runResetHooks(ResetLevel::Teardown);
    setView(nullptr);
    // Frees whatever the steps since the previous drain autoreleased, such as the reset hooks.
    AutoreleasePool::shared()->drain();
}

void Director::reset() {
    // Teardown is not repeated after a normal end; clearing m_ended further down lets the director
    // accept scenes and posts again.
    if (!m_ended) teardown();
    AutoreleasePool::shared()->drain();
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        m_ended = false;
        m_posts.clear();
    }
    m_endRequested = false;
    m_stopped = false;
    m_inFrame = false;
    m_frame = 0;
    m_lastDt = 0;
    m_showStats = false;
    m_frameInterval = 1.0 / 60;
    m_drawTarget = nullptr;
    setView(nullptr);
}

}  // namespace eng
