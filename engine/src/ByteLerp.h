// Interpolation of 0-255 channels (opacity, colour) for the fade and tint actions: the value at
// progress t, rounded to the nearest whole value and kept in range (eases may overshoot t).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

inline uint8_t lerpByte(uint8_t from, uint8_t to, double t) {
    const double v = std::lround(from + (static_cast<double>(to) - from) * t);
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace eng
