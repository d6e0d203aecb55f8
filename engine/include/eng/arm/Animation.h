// The animation player of an armature node.
//
// - names() in data order; playByIndex(i) plays the i-th. loop: -1 the data's flag, 0 once,
//   >= 1 looping. blend is ignored. An unknown name or index is ignored (logged once per
//   animation player and value) and the current animation continues.
// - play restarts at frame 0; the first advance comes in the next frame (a play made during
//   frame N, or between N and N+1, first moves in N+1). isComplete() is false after play and
//   before any play.
// - Advance (the armature's internal advance): position += dt x fps x speed scale. A one-shot
//   clamps at its frame count and is complete once position >= frames - 1e-6; a loop wraps and
//   never completes.
// - Frame events fire synchronously in the advance, never in play: an event at frame e fires
//   when p0 < e <= p1 (e = 0 on a play's first advance), once per lap, with (bone or null, name,
//   e, floor(current frame)). A callback that plays again ends the pass.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "eng/arm/ArmatureData.h"

namespace eng {
namespace arm {

class Armature;
class Bone;

class Animation {
public:
    using FrameEventFn = std::function<void(Bone* bone, const std::string& event, int originFrame, int currentFrame)>;

    Animation(Armature* owner, std::shared_ptr<const ArmatureData> data);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    void play(const std::string& name, int blend = -1, int loop = -1);
    void playByIndex(int index, int blend = -1, int loop = -1);
    void stop();   // stays on its frame, no further advance
    bool isComplete() const { return m_complete; }
    bool isPlaying() const { return m_current >= 0 && m_playing; }

    const std::vector<std::string>& names() const { return m_names; }
    int count() const { return static_cast<int>(m_names.size()); }
    const std::string& current() const;
    int currentIndex() const { return m_current; }
    double currentFrame() const { return m_position; }
    bool isLooping() const { return m_loop; }

    void setSpeedScale(float s) { m_speed = s; }
    float getSpeedScale() const { return m_speed; }
    void setFrameEventCallback(FrameEventFn fn) { m_onEvent = std::move(fn); }

    void advance(float dt);   // called by the armature node

private:
    void start(int index, int loop);
    void fire(const FrameEventData& e, int currentFrame);

    Armature* m_owner;
    std::shared_ptr<const ArmatureData> m_data;
    std::vector<std::string> m_names;
    int m_current = -1;
    bool m_loop = false;
    bool m_playing = false;
    bool m_complete = false;
    bool m_fresh = false;        // no advance since the last play
    uint64_t m_playFrame = 0;
    unsigned m_generation = 0;
    double m_position = 0;
    float m_speed = 1;
    FrameEventFn m_onEvent;
    std::set<std::string> m_reportedNames;
    std::set<int> m_reportedIndices;
};

}  // namespace arm
}  // namespace eng
