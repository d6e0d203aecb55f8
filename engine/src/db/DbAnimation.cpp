/*
 * Keeps the clock of one armature's animations: which one is current, how long it has run and
 * whether it is done. play sets it going and advance moves it, except in the very frame of the
 * play; advanceBy moves it without that check. Time is counted in seconds across all repeats, and
 * a repeat count of 0 runs on until stop or another play.
 */
#include "eng/db/DbAnimation.h"

#include "../FrameTime.h"
#include "eng/Director.h"
#include "eng/Log.h"

namespace eng {
namespace db {

DbAnimation::DbAnimation(std::shared_ptr<const SkeletonData> skeleton, const DbArmatureData* armature)
    : m_skeleton(std::move(skeleton)), m_armature(armature) {}

const DbAnimationData* DbAnimation::find(const std::string& name) const {
    for (const DbAnimationData& a : m_armature->animations)
        if (a.name == name) return &a;
    return nullptr;
}

bool DbAnimation::has(const std::string& name) const { return find(name) != nullptr; }

double DbAnimation::duration(const std::string& name) const {
    const DbAnimationData* a = find(name);
    return a ? a->frames / m_skeleton->fps : 0.0;
}

void DbAnimation::play(const std::string& name, int times) {
    const DbAnimationData* a = find(name);
    if (!a) {
        if (m_reported.insert(name).second)
            log("db::DbAnimation %s: no animation \"%s\"; ignored", m_armature->name.c_str(), name.c_str());
        return;
    }
    // Points into the armature's own list, which must therefore stay unchanged while this object
    // uses it.
    m_current = a;
    m_lastName = name;
    // A negative count takes the animation's own number of repeats.
    m_times = times < 0 ? a->times : times;
    m_time = 0;
    m_playing = true;
    m_completed = false;
    m_playInFrame = true;
    m_playFrame = Director::instance()->frameNumber();
}

void DbAnimation::stop() { m_playing = false; }

void DbAnimation::advance(float dt) {
    if (!m_playing) return;
    const Director* d = Director::instance();
    if (m_playInFrame && d->inFrame() && d->frameNumber() == m_playFrame) return;   // played this frame
    advanceBy(dt);
}

void DbAnimation::advanceBy(float dt) {
    if (!m_playing || !m_current) return;
    m_playInFrame = false;
    const double step = preciseDt(dt) * static_cast<double>(m_timeScale);
    // A zero or negative step leaves the time as it is, so the clock never runs backwards.
    if (step > 0) m_time += step;
    if (m_times > 0) {
        // Two plays of 48 frames at 24 fps make 4 seconds. The small tolerance below keeps
        // rounding from delaying the end by a step.
        const double total = m_times * (m_current->frames / m_skeleton->fps);
        if (m_time >= total - 1e-9) {
            m_time = total;
            m_playing = false;
            m_completed = true;
        }
    }
}

}  // namespace db
}  // namespace eng
