/*
 * Moves a node in a straight line from where it stands at the start to a fixed point.
 */
#include "eng/MoveTo.h"

#include "eng/Node.h"

namespace eng {

MoveTo* MoveTo::create(double duration, const Vec2& to) {
    auto* a = new MoveTo(duration, to);
    a->autorelease();
    return a;
}

Action* MoveTo::clone() const { return create(m_duration, m_to); }

void MoveTo::begin() { m_from = target()->getPosition(); }

void MoveTo::update(double t) {
    // In float, from + (to - from) can differ slightly from to, so the end is set exactly.
    if (t == 1.0) {
        target()->setPosition(m_to);
        return;
    }
    const float f = static_cast<float>(t);
    target()->setPosition(m_from + (m_to - m_from) * f);
}

}  // namespace eng
