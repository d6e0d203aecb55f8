// Moves the target by delta: from + delta * t, from read at the first step.
#pragma once
#include "eng/IntervalAction.h"
#include "eng/Types.h"

namespace eng {

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(double duration, const Vec2& delta);
    Action* clone() const override;
    void begin() override;
    void update(double t) override;

private:
    MoveBy(double d, const Vec2& delta) : IntervalAction(d), m_delta(delta) {}
    Vec2 m_delta, m_from;
};

}  // namespace eng
