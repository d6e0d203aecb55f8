/*
 * Blends the target's colour from the one it has in begin() to the one the picker returns there;
 * update() mixes the three channels separately.
 */
#include "plant/lawn/TintBack.h"

#include <cmath>

#include "eng/Node.h"

namespace {

uint8_t lerp(uint8_t a, uint8_t b, double t) {
    // Halfway from 0 to 255 is 127.5, rounded to 128. The clamp keeps a t outside 0-1 from
    // wrapping the byte.
    const long v = std::lround(a + (static_cast<double>(b) - a) * t);
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace

TintBack* TintBack::create(double duration, std::function<eng::Color3B()> pick) {
    auto* a = new TintBack(duration, std::move(pick));
    a->autorelease();
    return a;
}

// Passes on the picker, not a colour, so the copy makes its own choice when it starts.
eng::Action* TintBack::clone() const { return create(m_duration, m_pick); }

void TintBack::begin() {
    m_from = target()->getColor();
    m_to = m_pick();
}

void TintBack::update(double t) {
    target()->setColor(eng::Color3B{lerp(m_from.r, m_to.r, t), lerp(m_from.g, m_to.g, t), lerp(m_from.b, m_to.b, t)});
}
