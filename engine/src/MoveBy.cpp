/*
 * Moves a node by a fixed offset; positions are computed from the one noted at the start, so
 * rounding errors do not add up.
 */
#include "eng/MoveBy.h"

#include "eng/Node.h"

namespace eng {

MoveBy* MoveBy::create(double duration, const Vec2& delta) {
    auto* a = new MoveBy(duration, delta);
    a->autorelease();
    return a;
}

Action* MoveBy::clone() const { return create(m_duration, m_delta); }

void MoveBy::begin() { m_from = target()->getPosition(); }

void MoveBy::update(double t) { target()->setPosition(m_from + m_delta * static_cast<float>(t)); }

}  // namespace eng
