/*
 * Tints a node from the colour it has when the action begins to a fixed one. begin must run before
 * update, which blends each channel between m_from and m_to.
 */
#include "eng/TintTo.h"

#include "ByteLerp.h"
#include "eng/Node.h"

namespace eng {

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
