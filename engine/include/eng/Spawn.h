// Runs its children together: on its first step it starts them all, and every child not yet done
// gets each dt; done when all are, on the step the longest one ends (duration = the longest
// child's). Null children are left out; an empty spawn finishes on its first step.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "eng/CompositeAction.h"

namespace eng {

class Spawn : public CompositeAction {
public:
    static Spawn* create(std::initializer_list<IntervalAction*> actions);
    static Spawn* create(const std::vector<IntervalAction*>& actions);
    Action* clone() const override;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;

private:
    Spawn(IntervalAction* const* actions, size_t count);
    static Spawn* make(IntervalAction* const* actions, size_t count);
    void stopChildren();
};

}  // namespace eng
