/*
 * Creates an autoreleased action whose only setting, the duration, is kept by clone().
 */
#include "eng/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(double duration) {
    auto* a = new FadeOut(duration);
    a->autorelease();
    return a;
}

Action* FadeOut::clone() const { return create(m_duration); }

}  // namespace eng
