// Runs its children one after the other; duration = the sum. When a child finishes, its overshoot
// goes to the next child in the same step, and so on while children finish, so chains of instant
// actions (CallFunc, Hide, ...) run in the step their predecessor ends. A child's start values are
// read when the sequence starts it. Null children are skipped. If a child stops the sequence
// (stopAllActions, RemoveSelf, ...), nothing further runs.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "eng/IntervalAction.h"

namespace eng {

class Sequence : public IntervalAction {
public:
    static Sequence* create(std::initializer_list<IntervalAction*> actions);
    static Sequence* create(const std::vector<IntervalAction*>& actions);
    Action* clone() const override;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double overshoot() const override { return m_overshoot; }
    size_t size() const { return m_children.size(); }

private:
    Sequence(IntervalAction* const* actions, size_t count);
    ~Sequence() override;
    std::vector<IntervalAction*, ActionPool::Allocator<IntervalAction*>> m_children;
    size_t m_index = 0;
    bool m_childStarted = false;
    double m_overshoot = 0;
};

}  // namespace eng
