// Jumps the target to p in `jumps` hops of height h:
// from + (p - from) * t + (0, 4 h f (1 - f)), f = frac(t * jumps); exactly p at the end.
#pragma once
#include "eng/IntervalAction.h"
#include "eng/Types.h"

namespace eng {

class JumpTo : public IntervalAction {
public:
    static JumpTo* create(double duration, const Vec2& to, float height, int jumps);
    Action* clone() const override;
    void begin() override;
    void update(double t) override;

private:
    JumpTo(double d, const Vec2& to, float h, int n) : IntervalAction(d), m_to(to), m_height(h), m_jumps(n) {}
    Vec2 m_to, m_from;
    float m_height;
    int m_jumps;
};

}  // namespace eng
