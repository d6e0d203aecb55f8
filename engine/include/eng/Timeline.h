// A scene file's timeline: named animations (clips of frames [start, end]) at a frame rate, frame
// events and property tracks, played as an action on the scene tree's root.
//
// - The timeline advances only while it runs as an action on a running node, and only while it
//   plays. play(name, loop) (an unknown name is logged and changes nothing) moves to the clip's
//   start; the first advance is in the next frame. Each advance adds dt to the clip's elapsed time,
//   so the frame position is start + elapsed x fps; crossed frame events fire (a play's or lap's
//   first advance includes the start frame) and the tracks are applied.
// - The clip ends on the step where elapsed >= (end - start) / fps - 1e-9: the position becomes
//   end, the clip's end callback runs, then the last-frame callback; a looping play wraps with the
//   overshoot (callbacks on every lap), otherwise it stops.
// - Play generation: play, playRange, pause, resume, pauseAtFrame and stop (stopAllActions,
//   cleanup, the target's destruction) start a new generation. If a callback changed the
//   generation the step ends there, and a clip replaced or stopped before its end never fires its
//   callbacks.
// - pauseAtFrame(n): position n, not playing (tracks are applied when the timeline has a target).
// - The timeline is never done: attached, it counts as a running action, and it can be run again
//   any number of times (stopAllActions + runAction).
// - Tracks address nodes by tag paths from the target (missing paths are skipped); values are
//   interpolated linearly between keys ("visible" steps), held before the first and after the last.
// - Decisions: playRange plays an unnamed clip, so only the last-frame callback fires at its end;
//   on a looping play the next lap's start-frame events fire in the step that wraps; an fps of 0
//   or less becomes 60.
// - Callbacks: one end callback per animation name (set replaces, an empty function clears); one
//   last-frame callback; one frame-event callback (event name, frame).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "eng/Action.h"

namespace eng {

class Timeline : public Action {
public:
    struct Animation {
        std::string name;
        int start = 0, end = 0;
    };
    struct FrameEvent {
        int frame = 0;
        std::string name;
    };
    enum class Prop { Opacity, Visible, Pos, Scale, Rotation, Color };
    struct Key {
        int frame = 0;
        float v[3] = {0, 0, 0};
    };
    struct Track {
        std::vector<int> path;
        Prop prop = Prop::Opacity;
        std::vector<Key> keys;   // ascending frames
    };

    // An empty timeline (fps 60, no clips), autoreleased.
    static Timeline* create();
    static Timeline* create(double fps, std::vector<Animation> animations, std::vector<FrameEvent> events,
                            std::vector<Track> tracks);

    bool hasAnimation(const std::string& name) const;
    bool animationRange(const std::string& name, int* start, int* end) const;
    double fps() const { return m_fps; }
    const std::vector<Animation>& animations() const { return m_animations; }

    void play(const std::string& name, bool loop);
    void playRange(int start, int end, bool loop);
    void pauseAtFrame(int frame);
    void pause();
    void resume();
    bool isPlaying() const { return m_playing; }
    int currentFrame() const;
    double framePosition() const { return m_position; }
    const std::string& currentAnimation() const { return m_clipName; }

    void setEndCallback(const std::string& name, std::function<void()> fn);
    void setLastFrameCallback(std::function<void()> fn) { m_lastFrame = std::move(fn); }
    void setFrameEventCallback(std::function<void(const std::string& event, int frame)> fn) { m_onEvent = std::move(fn); }

    // Action
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    Action* clone() const override;

protected:
    Timeline() = default;

private:
    bool fireEvents(double from, double to, bool includeFrom, unsigned gen);
    void applyTracks(double frame);
    void startClip(const std::string& name, int start, int end, bool loop);

    double m_fps = 60;
    std::vector<Animation> m_animations;
    std::vector<FrameEvent> m_events;   // ascending frames
    std::vector<Track> m_tracks;

    std::vector<std::pair<std::string, std::function<void()>>> m_endCallbacks;
    std::function<void()> m_lastFrame;
    std::function<void(const std::string&, int)> m_onEvent;

    std::string m_clipName;
    int m_start = 0, m_end = 0;
    bool m_loop = false;
    bool m_playing = false;
    bool m_hasClip = false;     // a clip was started and has not finished (resume continues it)
    bool m_lapStart = false;    // the next advance includes the start frame's events
    double m_elapsed = 0;
    double m_position = 0;
    uint64_t m_playFrame = 0;   // the director frame in which the current play was made
    unsigned m_generation = 0;
};

}  // namespace eng
