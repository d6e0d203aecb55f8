/*
 * Turns the elapsed and total seconds into the time left and its share.
 */
#include "framework/G_Timer.h"

namespace Y_Arcade {

float G_Timer::getRemaining() const {
    if (m_duration < 0) return static_cast<float>(m_elapsed);
    return static_cast<float>(m_duration - m_elapsed);
}

float G_Timer::getRemaining_rate() const {
    // A stopwatch's negative duration ends here too, with share 0.
    if (m_elapsed >= m_duration || m_duration <= 0.0001) return 0.0f;
    return static_cast<float>(1.0 - m_elapsed / m_duration);
}

}  // namespace Y_Arcade
