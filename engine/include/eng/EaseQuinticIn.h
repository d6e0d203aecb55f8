// Eases its inner action in: progress t^5.
#pragma once
#include "eng/EaseAction.h"

namespace eng {

class EaseQuinticIn : public EaseAction {
public:
    static EaseQuinticIn* create(IntervalAction* inner);   // null for a null inner action
    Action* clone() const override;
    double ease(double t) const override;

private:
    explicit EaseQuinticIn(IntervalAction* inner) : EaseAction(inner) {}
};

}  // namespace eng
