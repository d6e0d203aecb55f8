// Internal advances receive the frame time as a float; the director steps with a double (0.02).
// Summing the float (0.0199999995...) drifts by about 1e-7 s per frame, enough to move the end
// of a long clip by a frame, so advances use the director's double when it is the same value.
#pragma once
#include "eng/Director.h"

namespace eng {

inline double preciseDt(float dt) {
    const double exact = Director::instance()->lastDt();
    return static_cast<float>(exact) == dt ? exact : static_cast<double>(dt);
}

}  // namespace eng
