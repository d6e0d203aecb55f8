// Rotates the target by `degrees` (clockwise): from + degrees * t, from read at the first step.
#pragma once
#include "eng/IntervalAction.h"

namespace eng {

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(double duration, float degrees);
    Action* clone() const override;
    void begin() override;
    void update(double t) override;

private:
    RotateBy(double d, float deg) : IntervalAction(d), m_delta(deg) {}
    float m_delta, m_from = 0;
};

}  // namespace eng
