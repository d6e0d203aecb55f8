// An action with a duration d in seconds. Each step adds dt to the elapsed time (a double); the
// action finishes on the step where elapsed >= d - 1e-9 (d <= 0: on its first step). Progress
// t = min(1, elapsed / d), and 1 on the finishing step and for d <= 0.
//
// Start values (position, opacity, ...) are read on the first step by begin(), so properties set
// after runAction in the same frame are honoured. update(t) applies progress t in [0, 1] (eases
// may pass values outside). overshoot() is the time the finishing step went past d (>= 0); a
// Sequence hands it to its next child in the same step.
#pragma once
#include "eng/Action.h"

namespace eng {

class IntervalAction : public Action {
public:
    double duration() const { return m_duration; }
    double elapsed() const { return m_elapsed; }
    virtual double overshoot() const;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return m_done; }

    // Called by step(), and by wrapping actions (eases) that drive the progress themselves.
    virtual void begin() {}
    virtual void update(double t) {}

    static constexpr double kEpsilon = 1e-9;

    // Durations that arrive as floats count as the decimal they stand for: a value that is exactly
    // a float becomes the shortest decimal reading back as that float (0.2f -> 0.2), so a float
    // 0.2 s still ends on step 10. Other doubles are kept.
    static double seconds(double d);

protected:
    explicit IntervalAction(double duration) : m_duration(seconds(duration)) {}

    double m_duration;
    double m_elapsed = 0;
    bool m_first = true;
    bool m_done = false;
};

}  // namespace eng
