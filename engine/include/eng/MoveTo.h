// Moves the target from its position at the first step to p: from + (p - from) * t, exactly p at the end.
#pragma once
#include "eng/IntervalAction.h"
#include "eng/Types.h"

namespace eng {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(double duration, const Vec2& to);
    Action* clone() const override;
    void begin() override;
    void update(double t) override;

private:
    MoveTo(double d, const Vec2& to) : IntervalAction(d), m_to(to) {}
    Vec2 m_to, m_from;
};

}  // namespace eng
