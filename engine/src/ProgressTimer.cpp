/*
 * Pairs a sprite with a percentage. The sprite is retained from create() until the destructor, and
 * its content size is copied once, so a later resize of the sprite is not followed here.
 */
#include "eng/ProgressTimer.h"

#include <algorithm>

#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: null sprite");
        return nullptr;
    }
    ProgressTimer* t = new (std::nothrow) ProgressTimer();
    if (!t || !t->init()) {
        delete t;
        return nullptr;
    }
    t->m_sprite = sprite;
    sprite->retain();
    t->setAnchorPoint(Vec2{0.5f, 0.5f});
    t->setContentSize(sprite->getContentSize());
    t->autorelease();
    return t;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setPercentage(float p) {
    if (!(p >= 0)) p = 0;   // NaN counts as 0
    // The stored value stays within 0 to 100: 130 becomes 100.
    m_percentage = std::min(p, 100.0f);
}

}  // namespace eng
