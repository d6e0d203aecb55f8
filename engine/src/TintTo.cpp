#include "eng/TintTo.h"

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

TintTo* TintTo::create(double duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo(duration, Color3B{r, g, b});
    a->autorelease();
    return a;
}

Action* TintTo::clone() const { return create(m_duration, m_to.r, m_to.g, m_to.b); }

void TintTo::begin() { m_from = target()->getColor(); }

void TintTo::update(double t) {
    target()->setColor(Color3B{lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t),
                               lerpByte(m_from.b, m_to.b, t)});
}

}  // namespace eng
