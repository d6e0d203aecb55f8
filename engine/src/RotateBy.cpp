/*
 * Turns its target by a fixed amount from the rotation read in begin(): from 30 by 90, update(0.5)
 * sets 75.
 */
#include "eng/RotateBy.h"

#include "eng/Node.h"

namespace eng {

RotateBy* RotateBy::create(double duration, float degrees) {
    auto* a = new RotateBy(duration, degrees);
    a->autorelease();
    return a;
}

Action* RotateBy::clone() const { return create(m_duration, m_delta); }

void RotateBy::begin() { m_from = target()->getRotation(); }

void RotateBy::update(double t) { target()->setRotation(m_from + m_delta * static_cast<float>(t)); }

}  // namespace eng
