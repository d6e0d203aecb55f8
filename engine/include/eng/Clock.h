// The clock seam: wall-clock seconds for dates and day changes. It passes ::time through unless a
// test fixed it or moved it by an offset. localtime and rand stay the C library's own.
#pragma once
#include <cstdint>
#include <ctime>

namespace eng {
namespace clock {

std::time_t now();
int64_t nowMicros();              // microseconds since the epoch, under the same fix or offset
void setFixed(std::time_t t);     // now() returns t until useReal()
void setOffset(int64_t seconds);  // now() returns the real time plus the offset
void useReal();

}  // namespace clock
}  // namespace eng
