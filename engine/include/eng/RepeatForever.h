// Repeats its inner action for ever: when a lap finishes, the inner action restarts (start values
// read again) and gets the lap's overshoot in the same step. With d <= 0 it restarts once per step.
// Never done.
#pragma once
#include "eng/Action.h"
#include "eng/IntervalAction.h"

namespace eng {

class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* inner);   // null for a null inner action
    Action* clone() const override;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    IntervalAction* inner() const { return m_inner; }
    int laps() const { return m_laps; }   // finished laps since the start

private:
    explicit RepeatForever(IntervalAction* inner);
    ~RepeatForever() override;
    IntervalAction* m_inner;
    bool m_first = true;
    int m_laps = 0;
};

}  // namespace eng
