// Scales the target per axis: from + (to - from) * t, from read at the first step.
#pragma once
#include "eng/IntervalAction.h"

namespace eng {

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(double duration, float scale);
    static ScaleTo* create(double duration, float sx, float sy);
    Action* clone() const override;
    void begin() override;
    void update(double t) override;

private:
    ScaleTo(double d, float sx, float sy) : IntervalAction(d), m_toX(sx), m_toY(sy) {}
    float m_toX, m_toY, m_fromX = 1, m_fromY = 1;
};

}  // namespace eng
