/*
 * Gives an inner action a slow start by raising progress to the fifth power: t = 0.5 becomes
 * 0.03125. A null inner action gives null.
 */
#include "eng/EaseQuinticIn.h"

namespace eng {

EaseQuinticIn* EaseQuinticIn::create(IntervalAction* inner) {
    if (!inner) return nullptr;
    auto* a = new EaseQuinticIn(inner);
    a->autorelease();
    return a;
}

Action* EaseQuinticIn::clone() const { return create(static_cast<IntervalAction*>(m_inner->clone())); }

double EaseQuinticIn::ease(double t) const { return t * t * t * t * t; }

}  // namespace eng
