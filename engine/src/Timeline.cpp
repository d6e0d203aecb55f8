/*
 * Plays clips of a keyframed timeline on a target node and its tagged descendants. play and
 * playRange set up a clip through startClip; step then moves the position, fires the frame events
 * it crossed, applies the tracks and, at the end of a lap, runs the clip's end callback and the
 * last-frame callback before it stops or wraps. Starting, pausing, resuming or stopping raises
 * m_generation, which lets step notice that a callback took over and leave the new state
 * untouched.
 */
#include "eng/Timeline.h"

#include <algorithm>
#include <cmath>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Node.h"

namespace eng {

namespace {

constexpr double kEpsilon = 1e-9;

// Clamping comes first, so the rounded value lies in 0 to 255 and the cast cannot wrap.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

Timeline* Timeline::create() { return create(60, {}, {}, {}); }

Timeline* Timeline::create(double fps, std::vector<Animation> animations, std::vector<FrameEvent> events,
                           std::vector<Track> tracks) {
    auto* t = new (std::nothrow) Timeline();
    if (!t) return nullptr;
    // The rate must stay above zero because step divides by it.
    t->m_fps = fps > 0 ? fps : 60;
    t->m_animations = std::move(animations);
    t->m_events = std::move(events);
    // The stable sort lets events of the same frame fire in the order they were given.
    std::stable_sort(t->m_events.begin(), t->m_events.end(),
                     [](const FrameEvent& a, const FrameEvent& b) { return a.frame < b.frame; });
    t->m_tracks = std::move(tracks);
    for (auto& tr : t->m_tracks)
        std::stable_sort(tr.keys.begin(), tr.keys.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
    t->autorelease();
    return t;
}

// Only the rate, animations, events and tracks pass to the copy; the current clip, the position
// and the callbacks do not.
Action* Timeline::clone() const {
    Timeline* t = create(m_fps, m_animations, m_events, m_tracks);
    return t;
}

bool Timeline::hasAnimation(const std::string& name) const {
    for (const auto& a : m_animations)
        if (a.name == name) return true;
    return false;
}

bool Timeline::animationRange(const std::string& name, int* start, int* end) const {
    for (const auto& a : m_animations) {
        if (a.name == name) {
            if (start) *start = a.start;
            if (end) *end = a.end;
            return true;
        }
    }
    return false;
}

// The tolerance makes a position of 11.9999999999 read as frame 12, not 11.
int Timeline::currentFrame() const { return static_cast<int>(std::floor(m_position + kEpsilon)); }

// Holds at most one callback per name: a new one replaces the old, and an empty function removes
// it.
void Timeline::setEndCallback(const std::string& name, std::function<void()> fn) {
    for (size_t i = 0; i < m_endCallbacks.size(); ++i) {
        if (m_endCallbacks[i].first == name) {
            if (fn)
                m_endCallbacks[i].second = std::move(fn);
            else
                m_endCallbacks.erase(m_endCallbacks.begin() + static_cast<long>(i));
            return;
        }
    }
    if (fn) m_endCallbacks.emplace_back(name, std::move(fn));
}

// ---------------------------------------------------------------- control

void Timeline::startClip(const std::string& name, int start, int end, bool loop) {
    ++m_generation;
    m_clipName = name;
    m_start = start;
    m_end = end;
    m_loop = loop;
    m_playing = true;
    m_hasClip = true;
    m_lapStart = true;
    m_elapsed = 0;
    m_position = start;
    m_playFrame = Director::instance()->frameNumber();
}

void Timeline::play(const std::string& name, bool loop) {
    for (const auto& a : m_animations) {
        if (a.name == name) {
            startClip(a.name, a.start, a.end, loop);
            return;
        }
    }
    log("Timeline::play: no animation named '%s'", name.c_str());
}

void Timeline::playRange(int start, int end, bool loop) {
    if (end < start) std::swap(start, end);
    startClip("", start, end, loop);
}

// Shows a single frame and drops the clip, so a later resume has nothing to play.
void Timeline::pauseAtFrame(int frame) {
    ++m_generation;
    m_playing = false;
    m_hasClip = false;
    m_position = frame;
    if (target()) applyTracks(m_position);
}

void Timeline::pause() {
    ++m_generation;
    m_playing = false;
}

void Timeline::resume() {
    ++m_generation;
    if (m_hasClip) m_playing = true;   // a finished or rewound clip has nothing left to play
    // As after a play, the clip first advances in the next frame.
    m_playFrame = Director::instance()->frameNumber();
}

void Timeline::startWithTarget(Node* target) { Action::startWithTarget(target); }

void Timeline::stop() {
    ++m_generation;
    m_playing = false;
    m_hasClip = false;
    Action::stop();
}

// ---------------------------------------------------------------- stepping

bool Timeline::fireEvents(double from, double to, bool includeFrom, unsigned gen) {
    if (!m_onEvent || m_events.empty()) return true;
    for (const auto& e : m_events) {
        const double f = e.frame;
        if (f < m_start || f > m_end) continue;
        // A step from 3 to 5 fires frames 4 and 5; frame 3 fires too only if this step opens the
        // lap, since otherwise the step before has fired it.
        const bool crossed = includeFrom ? (f >= from - kEpsilon && f <= to + kEpsilon)
                                         : (f > from + kEpsilon && f <= to + kEpsilon);
        if (!crossed) continue;
        // A copy, because the callback may replace m_onEvent while it runs.
        auto fn = m_onEvent;
        fn(e.name, e.frame);
        // False tells step to quit: the callback changed the playback state or the target is gone.
        if (m_generation != gen || !target()) return false;
    }
    return true;
}

void Timeline::applyTracks(double frame) {
    Node* root = target();
    if (!root) return;
    for (const Track& tr : m_tracks) {
        if (tr.keys.empty()) continue;
        // Each path leads down from the target by child tags, so an empty path means the target
        // itself. A track whose node is not found is skipped.
        Node* n = root;
        for (int tag : tr.path) {
            n = n->getChildByTag(tag);
            if (!n) break;
        }
        if (!n) continue;

        // prev: the last key at or before the frame; next: the first key at or after it.
        const Key* prev = &tr.keys.front();
        const Key* next = &tr.keys.back();
        for (const Key& k : tr.keys) {
            if (k.frame <= frame + kEpsilon) prev = &k;
        }
        for (const Key& k : tr.keys) {
            if (k.frame >= frame - kEpsilon) {
                next = &k;
                break;
            }
        }
        // Outside the keyed range both ends become the same key, so the first or last value is
        // held and nothing is extrapolated.
        if (frame < tr.keys.front().frame) next = prev;
        if (frame > tr.keys.back().frame) prev = next;
        double t = 0;
        // With keys at 10 and 20, frame 15 gives t = 0.5. Keys on the same frame keep t at 0 and
        // avoid a division by zero.
        if (next->frame != prev->frame) t = std::clamp((frame - prev->frame) / (next->frame - prev->frame), 0.0, 1.0);
        float v[3];
        for (int i = 0; i < 3; ++i) v[i] = static_cast<float>(prev->v[i] + (next->v[i] - prev->v[i]) * t);

        switch (tr.prop) {
        case Prop::Opacity: n->setOpacity(toByte(v[0])); break;
        // Visibility is not blended; the earlier key's value holds until the next key is reached.
        case Prop::Visible: n->setVisible(prev->v[0] != 0); break;
        case Prop::Pos: n->setPosition(Vec2{v[0], v[1]}); break;
        case Prop::Scale:
            n->setScaleX(v[0]);
            n->setScaleY(v[1]);
            break;
        case Prop::Rotation: n->setRotation(v[0]); break;
        case Prop::Color: n->setColor(Color3B{toByte(v[0]), toByte(v[1]), toByte(v[2])}); break;
        }
    }
}

void Timeline::step(double dt) {
    if (!m_playing || !target()) return;
    // A play made during this frame first advances in the next one.
    if (m_playFrame == Director::instance()->frameNumber()) return;

    const unsigned gen = m_generation;
    // In seconds: frames 0 to 120 at 60 fps last 2.
    const double duration = (m_end - m_start) / m_fps;
    m_elapsed += dt;
    double from = m_position;

    // One turn per lap, so a long step that ends several laps of a loop fires the events and
    // callbacks of each.
    for (;;) {
        const bool atEnd = m_elapsed >= duration - kEpsilon;
        const double to = atEnd ? m_end : m_start + m_elapsed * m_fps;
        const bool includeFrom = m_lapStart;
        m_lapStart = false;
        if (!fireEvents(from, to, includeFrom, gen)) break;
        // The position is stored only after the events, so currentFrame called from an event
        // callback still gives the position before this move.
        m_position = to;
        applyTracks(m_position);
        if (!atEnd) break;

        for (const auto& cb : m_endCallbacks) {
            if (cb.first == m_clipName && !m_clipName.empty()) {
                auto fn = cb.second;   // the callback may replace or clear itself
                fn();
                break;
            }
        }
        // The callback may have started another clip; going on would stop or wrap that one
        // instead.
        if (m_generation != gen || !target()) break;
        if (m_lastFrame) {
            auto fn = m_lastFrame;
            fn();
            if (m_generation != gen || !target()) break;
        }

        if (!m_loop) {
            m_playing = false;
            m_hasClip = false;
            break;
        }
        // Wrap with the overshoot; an empty looping clip ends one lap per step.
        m_elapsed = duration > 0 ? std::max(0.0, m_elapsed - duration) : 0;
        m_position = m_start;
        from = m_start;
        m_lapStart = true;
        // With no length, the end would be reached again on each turn and the loop would never
        // finish.
        if (duration <= 0) break;
    }
}

}  // namespace eng
