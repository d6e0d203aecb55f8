/*
 * Moves the target's opacity from its value at begin() to a fixed end value.
 */
#include "eng/FadeTo.h"

#include "ByteLerp.h"
#include "eng/Node.h"

namespace eng {

FadeTo* FadeTo::create(double duration, uint8_t opacity) {
    auto* a = new FadeTo(duration, opacity);
    a->autorelease();
    return a;
}

// The starting opacity is not copied; the clone reads its own in begin().
Action* FadeTo::clone() const { return create(m_duration, m_to); }

void FadeTo::begin() { m_from = target()->getOpacity(); }

void FadeTo::update(double t) { target()->setOpacity(lerpByte(m_from, m_to, t)); }

}  // namespace eng
