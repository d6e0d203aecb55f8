// The director: the scene stack and the frame loop.
//
// One frame = mainLoop(dt) (dt = 0.02 from the host), in phases:
//   0  apply pending scene requests in call order (a change drops all touch claims); advance a fade
//   1  deliver queued touches and keys in arrival order (discarded while a fade runs)
//   2  run functions posted before this phase, in arrival order
//   3  step actions in start order (see Action.h)
//   4a update(dt) of running scheduled nodes, scheduling order
//   4b internal advances of running nodes, in the order they entered the running scene
//   4c keyed one-shot timers, scheduling order
//   5  visit the running scene into the draw list (lastDrawList)
//   6  drain the autorelease pool
//   7  after end(): every scene exits, is cleaned up and released, reset hooks run with
//      ResetLevel::Teardown, posts are dropped, the view is released; mainLoop returns false
//      from then on (end() between frames: after the next frame)
// Entry rule: whatever is made during frame N (or between N and N+1) first acts in N+1; scene
// requests of frame N apply in N+1's phase 0; posts made after phase 2 wait a frame.
// After stopLoop() mainLoop returns true without running a frame until startLoop().
//
// Scene requests: run/push = the old top exits (kept, paused) and the new scene enters (onEnter +
// onEnterTransitionDidFinish); pop = the top exits, is cleaned up and released, the scene below
// re-enters and resumes (popping the last scene is ignored); replace swaps only the top (a
// FadeTransition as described in FadeTransition.h); a request applied while a fade runs first
// completes the fade. Null scenes are logged and ignored.
//
// post() may be called from any thread (the layer's only mutex); everything else is main thread.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "eng/DrawRecord.h"
#include "eng/Types.h"

namespace eng {

class Scene;
class View;
class FadeTransition;

class Director {
public:
    static Director* instance();

    void setView(View* view);   // retained
    View* getView() const { return m_view; }
    void setShowStats(bool on) { m_showStats = on; }
    bool isShowStats() const { return m_showStats; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }   // recorded only
    double getFrameInterval() const { return m_frameInterval; }

    void stopLoop() { m_stopped = true; }
    void startLoop() { m_stopped = false; }
    bool isLoopStopped() const { return m_stopped; }

    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void replaceScene(Scene* scene);
    Scene* runningScene() const;
    size_t sceneCount() const { return m_stack.size(); }
    bool inTransition() const { return m_fadeOld != nullptr; }

    Size winSize() const;       // the design size (1024 x 576 until a view says otherwise)
    Size visibleSize() const { return winSize(); }
    Vec2 visibleOrigin() const { return Vec2{0, 0}; }

    void end();                 // teardown after the current (or next) frame
    bool hasEnded() const { return m_ended; }
    bool mainLoop(double dt);
    void post(std::function<void()> fn);

    uint64_t frameNumber() const { return m_frame; }   // during frame N: N; between frames: the last one
    bool inFrame() const { return m_inFrame; }
    double lastDt() const { return m_lastDt; }
    const std::vector<DrawRecord>& lastDrawList() const { return m_drawList; }

    // Where Node::visit() records: the frame's draw list during phase 5; render textures
    // redirect it while they record (set, visit, restore). Null: visits record nothing.
    std::vector<DrawRecord>* drawTarget() const { return m_drawTarget; }
    void setDrawTarget(std::vector<DrawRecord>* target) { m_drawTarget = target; }

    // Host use: tear down now if not yet ended, then return to a fresh director (frame 0).
    void reset();

    // Told of every scene change as it is applied (phase 0 of a frame): "pushed" (run and push:
    // the new top), "replaced" (the new top) or "popped" (the scene taken off). Host use: the
    // headless host prints them. Kept by reset().
    using SceneWatch = std::function<void(const char* change, Scene* scene)>;
    void setSceneWatch(SceneWatch watch) { m_sceneWatch = std::move(watch); }

private:
    Director() = default;
    struct Request {
        enum Kind { Run, Push, Pop, Replace } kind;
        Scene* scene;
    };
    void request(Request::Kind kind, Scene* scene);
    void applyRequests();
    void apply(const Request& r);
    void finishFade();
    void advanceFade(double dt);
    void enterScene(Scene* s);
    void teardown();

    View* m_view = nullptr;
    bool m_showStats = false;
    double m_frameInterval = 1.0 / 60;
    bool m_stopped = false;
    bool m_endRequested = false;
    std::atomic<bool> m_ended{false};
    bool m_inFrame = false;
    uint64_t m_frame = 0;
    double m_lastDt = 0;

    std::vector<Scene*> m_stack;        // retained; back() is the running scene
    std::vector<Request> m_requests;    // scenes retained
    std::vector<Request> m_applying;

    Scene* m_fadeOld = nullptr;         // the outgoing scene of a running fade (retained)
    FadeTransition* m_fade = nullptr;   // retained while it runs
    double m_fadeElapsed = 0;
    uint64_t m_fadeStartFrame = 0;

    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posts;
    std::vector<std::function<void()>> m_running;

    std::vector<DrawRecord> m_drawList;
    std::vector<DrawRecord>* m_drawTarget = nullptr;
    SceneWatch m_sceneWatch;
};

}  // namespace eng
