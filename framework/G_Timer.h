// An elapsed/total pair of seconds behind every countdown and stopwatch. Owners advance it once per
// frame and set or read the fields directly. Over when 0 <= duration <= elapsed; a negative
// duration makes a stopwatch that is never over; a fresh timer (0, 0) is over.
#pragma once

namespace Y_Arcade {

class G_Timer {
public:
    void update(float dt) {
        m_elapsed += dt;
        if (m_elapsed < 0) m_elapsed = 0;
    }
    bool isOver() const { return m_duration >= 0 && m_duration <= m_elapsed; }
    // Elapsed time for a stopwatch, else the time left (negative once overrun).
    float getRemaining() const;
    // Share of the countdown still left; 0 when over or when the duration is <= 0.0001.
    float getRemaining_rate() const;

    double m_elapsed = 0;
    double m_duration = 0;
};

}  // namespace Y_Arcade
