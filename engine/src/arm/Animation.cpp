/*
 * Moves a playhead through one armature animation and fires the frame events it passes. play and
 * playByIndex choose an animation and hand over to start; advance turns seconds into frames,
 * updates position and completion, and only then fires events, so a callback sees the finished
 * state. start and stop raise m_generation, by which advance learns that a callback played or
 * stopped and gives up the remaining events.
 */
#include "eng/arm/Animation.h"

#include <cmath>

#include "../FrameTime.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/arm/Armature.h"

namespace eng {
namespace arm {

namespace {

// Frame positions are sums of dt x fps; this tolerance keeps "frame e reached" from slipping a
// frame through rounding (10 x 1.2 may be 11.999999...).
constexpr double kEps = 1e-6;

}  // namespace

Animation::Animation(Armature* owner, std::shared_ptr<const ArmatureData> data)
    : m_owner(owner), m_data(std::move(data)) {
    // Names keep the order of the animations, so one index serves both lists.
    for (const AnimationData& a : m_data->animations) m_names.push_back(a.name);
}

const std::string& Animation::current() const {
    static const std::string kNone;
    return m_current >= 0 ? m_names[static_cast<size_t>(m_current)] : kNone;
}

void Animation::play(const std::string& name, int, int loop) {
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) {
            start(static_cast<int>(i), loop);
            return;
        }
    }
    // Each unknown name is logged once per object, so a call repeated every frame does not flood
    // the log.
    if (m_reportedNames.insert(name).second)
        log("arm::Animation %s: no animation \"%s\"; ignored", m_data->name.c_str(), name.c_str());
}

void Animation::playByIndex(int index, int, int loop) {
    if (index >= 0 && index < count()) {
        start(index, loop);
        return;
    }
    if (m_reportedIndices.insert(index).second)
        log("arm::Animation %s: no animation at index %d (%d animations); ignored", m_data->name.c_str(), index,
            count());
}

void Animation::start(int index, int loop) {
    const AnimationData& a = m_data->animations[static_cast<size_t>(index)];
    m_current = index;
    // A negative loop takes the animation's own setting, 0 plays once and a positive value loops.
    m_loop = loop < 0 ? a.loop : loop > 0;
    m_position = 0;
    m_complete = false;
    m_playing = true;
    m_fresh = true;
    ++m_generation;
    m_playFrame = Director::instance()->frameNumber();
}

void Animation::stop() {
    m_playing = false;
    ++m_generation;
}

void Animation::fire(const FrameEventData& e, int currentFrame) {
    if (!m_onEvent) return;
    Bone* b = e.bone.empty() ? nullptr : m_owner->bone(e.bone);
    // A copy: the callback may replace itself.
    FrameEventFn fn = m_onEvent;
    fn(b, e.name, e.frame, currentFrame);
}

void Animation::advance(float dt) {
    if (m_current < 0 || !m_playing) return;
    const Director* d = Director::instance();
    if (m_fresh && d->inFrame() && d->frameNumber() == m_playFrame) return;   // played this frame

    const AnimationData& a = m_data->animations[static_cast<size_t>(m_current)];
    const double frames = a.frames;
    double step = preciseDt(dt) * m_data->fps * static_cast<double>(m_speed);
    // Written this way so that NaN also becomes 0; the playhead never runs backwards.
    if (!(step > 0)) step = 0;
    const bool first = m_fresh;
    m_fresh = false;
    const double p0 = m_position;
    double p1 = p0 + step;   // unwrapped within the current lap
    const unsigned gen = m_generation;

    if (!m_loop) {
        if (p1 >= frames - kEps) {
            p1 = frames;
            m_complete = true;
            m_playing = false;
        }
        m_position = p1;
    } else if (frames > 0) {
        m_position = std::fmod(p1, frames);
    } else {
        m_position = 0;
    }
    if (a.events.empty() || !m_onEvent) return;

    // Callbacks get the frame reached by the whole step, next to the event's own frame.
    const int current = static_cast<int>(std::floor(m_position + kEps));
    const double lapLen = m_loop ? frames : 0;
    for (int lap = 0;; ++lap) {
        const double base = lap * lapLen;
        // A loop of no length ends after lap 0; its base would stay 0 and the loop would never
        // finish.
        if (lap > 0 && (lapLen <= 0 || base > p1 + kEps)) break;
        for (const FrameEventData& e : a.events) {
            // In a loop of 10 frames, a step from 8 to 13 fires frame 9 in lap 0, then frames 0 to
            // 3 in lap 1 as 10 to 13.
            const double v = e.frame + base;
            if (v > p1 + kEps) break;   // events are sorted by frame
            // The first advance after a start also takes in frame 0, which v > p0 alone would
            // leave out.
            const bool crossed = (first && lap == 0) ? true : v > p0 + kEps;
            if (!crossed) continue;
            fire(e, current);
            if (gen != m_generation) return;   // the callback played or stopped
        }
        if (!m_loop) break;
    }
}

}  // namespace arm
}  // namespace eng
