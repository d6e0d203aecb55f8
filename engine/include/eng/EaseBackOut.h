// Eases its inner action out with an overshoot: progress u^2 ((s + 1) u + s) + 1, u = t - 1,
// s = 1.70158 (goes past 1 and settles back on 1).
#pragma once
#include "eng/EaseAction.h"

namespace eng {

class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(IntervalAction* inner);   // null for a null inner action
    Action* clone() const override;
    double ease(double t) const override;

private:
    explicit EaseBackOut(IntervalAction* inner) : EaseAction(inner) {}
};

}  // namespace eng
