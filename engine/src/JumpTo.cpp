/*
 * Moves a node in a straight line to a fixed point while adding parabolic hops to its height.
 */
#include "eng/JumpTo.h"

#include <cmath>

#include "eng/Node.h"

namespace eng {

JumpTo* JumpTo::create(double duration, const Vec2& to, float height, int jumps) {
    auto* a = new JumpTo(duration, to, height, jumps);
    a->autorelease();
    return a;
}

Action* JumpTo::clone() const { return create(m_duration, m_to, m_height, m_jumps); }

void JumpTo::begin() { m_from = target()->getPosition(); }

void JumpTo::update(double t) {
    // Sets the exact end point, free of rounding.
    if (t >= 1.0) {
        target()->setPosition(m_to);
        return;
    }
    // With 2 jumps at t = 0.25, tn and f are 0.5 and lift is 4 * height * 0.25 = height, the top
    // of the first hop. At a landing f is 0, and so is lift.
    const double tn = t * m_jumps;
    const double f = tn - std::floor(tn);
    const float lift = static_cast<float>(4.0 * m_height * f * (1.0 - f));
    const float ft = static_cast<float>(t);
    target()->setPosition(m_from + (m_to - m_from) * ft + Vec2{0, lift});
}

}  // namespace eng
