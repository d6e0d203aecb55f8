/*
 * Gives wall-clock time in seconds or microseconds from one shared mode: frozen at a set instant,
 * shifted by whole seconds, or the plain system clock. The last setter called decides the mode for
 * both readers.
 */
#include "eng/Clock.h"

#include <chrono>

namespace eng {
namespace clock {
namespace {
bool g_fixed = false;
std::time_t g_fixedAt = 0;
int64_t g_offset = 0;
}  // namespace

std::time_t now() {
    if (g_fixed) return g_fixedAt;
    return ::time(nullptr) + static_cast<std::time_t>(g_offset);
}

int64_t nowMicros() {
    if (g_fixed) return static_cast<int64_t>(g_fixedAt) * 1000000;
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return static_cast<int64_t>(us) + g_offset * 1000000;
}

void setFixed(std::time_t t) {
    g_fixed = true;
    g_fixedAt = t;
}
void setOffset(int64_t seconds) {
    // A fixed time takes precedence in both readers, so it must be dropped for the offset to
    // count.
    g_fixed = false;
    g_offset = seconds;
}
void useReal() {
    g_fixed = false;
    g_offset = 0;
}

}  // namespace clock
}  // namespace eng
