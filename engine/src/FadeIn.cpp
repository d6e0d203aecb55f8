/*
 * Makes an autoreleased action from a duration alone, which clone() hands on.
 */
#include "eng/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(double duration) {
    auto* a = new FadeIn(duration);
    a->autorelease();
    return a;
}

Action* FadeIn::clone() const { return create(m_duration); }

}  // namespace eng
