// Runs its children together: every child not yet done gets each dt; done when all are;
// duration = the longest child's. Null children are skipped.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "eng/IntervalAction.h"

namespace eng {

class Spawn : public IntervalAction {
public:
    static Spawn* create(std::initializer_list<IntervalAction*> actions);
    static Spawn* create(const std::vector<IntervalAction*>& actions);
    Action* clone() const override;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;

private:
    Spawn(IntervalAction* const* actions, size_t count);
    ~Spawn() override;
    std::vector<IntervalAction*, ActionPool::Allocator<IntervalAction*>> m_children;
};

}  // namespace eng
