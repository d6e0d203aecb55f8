// Base of the eases: wraps one single-property interval action (MoveTo, ScaleTo, FadeTo, ...)
// and drives it at an eased progress ease(t); same duration. The inner action's begin() reads the
// start values on the first step. Composite inner actions (Sequence, Spawn) are not eased: they
// have no progress function, so they would not move.
#pragma once
#include "eng/IntervalAction.h"

namespace eng {

class EaseAction : public IntervalAction {
public:
    IntervalAction* inner() const { return m_inner; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void begin() override;
    void update(double t) override;
    virtual double ease(double t) const = 0;

protected:
    explicit EaseAction(IntervalAction* inner);
    ~EaseAction() override;
    IntervalAction* m_inner;
};

}  // namespace eng
