/*
 * Makes an inner action overshoot its end and settle back; a null inner action gives null.
 */
#include "eng/EaseBackOut.h"

namespace eng {

EaseBackOut* EaseBackOut::create(IntervalAction* inner) {
    if (!inner) return nullptr;
    auto* a = new EaseBackOut(inner);
    a->autorelease();
    return a;
}

Action* EaseBackOut::clone() const { return create(static_cast<IntervalAction*>(m_inner->clone())); }

double EaseBackOut::ease(double t) const {
    constexpr double s = 1.70158;
    const double u = t - 1;
    // t = 0 gives 0 and t = 1 gives 1, while t = 0.5 gives about 1.088, already past the end.
    return u * u * ((s + 1) * u + s) + 1;
}

}  // namespace eng
