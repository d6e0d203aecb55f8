/*
 * Moves its target's scale from the values read in begin() to fixed end values, each axis on its
 * own.
 */
#include "eng/ScaleTo.h"

#include "eng/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(double duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(double duration, float sx, float sy) {
    auto* a = new ScaleTo(duration, sx, sy);
    a->autorelease();
    return a;
}

Action* ScaleTo::clone() const { return create(m_duration, m_toX, m_toY); }

void ScaleTo::begin() {
    m_fromX = target()->getScaleX();
    m_fromY = target()->getScaleY();
}

void ScaleTo::update(double t) {
    const float f = static_cast<float>(t);
    // From 1 to 3, a progress of 0.5 gives 1 + 2 * 0.5 = 2.
    target()->setScale(m_fromX + (m_toX - m_fromX) * f, m_fromY + (m_toY - m_fromY) * f);
}

}  // namespace eng
