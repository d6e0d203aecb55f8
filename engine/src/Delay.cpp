/*
 * Makes an autoreleased action from a duration alone, which clone() passes on.
 */
#include "eng/Delay.h"

namespace eng {

Delay* Delay::create(double duration) {
    auto* a = new Delay(duration);
    a->autorelease();
    return a;
}

Action* Delay::clone() const { return create(m_duration); }

}  // namespace eng
