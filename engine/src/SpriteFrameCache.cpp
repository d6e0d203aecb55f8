/*
 * Shares one map of named sprite frames and registers a reset hook during static initialisation
 * that clears it at whatever level is passed.
 */
#include "eng/SpriteFrameCache.h"

#include "eng/Reset.h"

namespace eng {
namespace {
void purgeFrames(ResetLevel) { SpriteFrameCache::shared()->clear(); }
const bool kReg = addResetHook(&purgeFrames);
}  // namespace

SpriteFrameCache* SpriteFrameCache::shared() {
    static SpriteFrameCache* c = new SpriteFrameCache();   // never destroyed, like the texture cache
    (void)kReg;
    return c;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) { m_frames.insert(name, frame); }

void SpriteFrameCache::removeUnused() {
    for (const std::string& k : m_frames.keys()) {
        SpriteFrame* f = m_frames.at(k);
        // A count of 1 is read as the map's own reference, so frames held elsewhere stay.
        if (f && f->refCount() == 1) m_frames.erase(k);
    }
}

}  // namespace eng
