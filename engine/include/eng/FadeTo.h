// Changes the target's own opacity: lround(from + (to - from) * t); visibility is untouched.
#pragma once
#include <cstdint>

#include "eng/IntervalAction.h"

namespace eng {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(double duration, uint8_t opacity);
    Action* clone() const override;
    void begin() override;
    void update(double t) override;

protected:
    FadeTo(double d, uint8_t to) : IntervalAction(d), m_to(to) {}
    uint8_t m_to, m_from = 255;
};

}  // namespace eng
