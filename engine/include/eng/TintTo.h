// Changes the target's own colour per channel: lround(from + (to - from) * t).
#pragma once
#include <cstdint>

#include "eng/IntervalAction.h"
#include "eng/Types.h"

namespace eng {

class TintTo : public IntervalAction {
public:
    static TintTo* create(double duration, uint8_t r, uint8_t g, uint8_t b);
    Action* clone() const override;
    void begin() override;
    void update(double t) override;

private:
    TintTo(double d, Color3B to) : IntervalAction(d), m_to(to) {}
    Color3B m_to, m_from;
};

}  // namespace eng
