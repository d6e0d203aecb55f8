// Runs its children one after the other; duration = the sum of the children's (those <= 0 count
// as 0). When a child finishes, its overshoot goes to the next child in the same step, and so on
// while children finish, so chains of instant actions (CallFunc, Hide, ...) run in the step their
// predecessor ends, and the last child's overshoot is the sequence's. Each child is started when
// its turn comes. Null children are left out; an empty sequence finishes on its first step.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "eng/CompositeAction.h"

namespace eng {

class Sequence : public CompositeAction {
public:
    static Sequence* create(std::initializer_list<IntervalAction*> actions);
    static Sequence* create(const std::vector<IntervalAction*>& actions);
    Action* clone() const override;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double overshoot() const override { return m_overshoot; }

private:
    Sequence(IntervalAction* const* actions, size_t count);
    static Sequence* make(IntervalAction* const* actions, size_t count);
    void stopCurrent();   // the child whose turn it is, when it was started

    size_t m_index = 0;
    bool m_childStarted = false;
    double m_overshoot = 0;
};

}  // namespace eng
