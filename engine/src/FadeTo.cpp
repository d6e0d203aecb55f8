#include "eng/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "eng/Node.h"

namespace eng {
namespace {
uint8_t lerpByte(uint8_t from, uint8_t to, double t) {
    const double v = std::lround(from + (static_cast<double>(to) - from) * t);
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}
}  // namespace

FadeTo* FadeTo::create(double duration, uint8_t opacity) {
    auto* a = new FadeTo(duration, opacity);
    a->autorelease();
    return a;
}

Action* FadeTo::clone() const { return create(m_duration, m_to); }

void FadeTo::begin() { m_from = target()->getOpacity(); }

void FadeTo::update(double t) { target()->setOpacity(lerpByte(m_from, m_to, t)); }

}  // namespace eng
