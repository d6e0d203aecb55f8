// The base of the actions that run other actions on their own target (Sequence, Spawn).
//
// A composite owns its children: it retains them, leaves null ones out and keeps the list in the
// action pool's memory, so building one from a pooled free list touches no heap. Children are
// started by the composite's step, never by runAction, so a child reads its start values in the
// frame it first acts. The composite stops every child it started when it is stopped or started
// again. A child's step may stop or restart the composite (RemoveSelf, a callback calling
// stopAllActions or runAction); the composite then returns at once and touches nothing more.
#pragma once
#include <cstddef>
#include <vector>

#include "eng/IntervalAction.h"

namespace eng {

class CompositeAction : public IntervalAction {
public:
    size_t size() const { return m_children.size(); }

protected:
    CompositeAction(IntervalAction* const* actions, size_t count, double duration);
    ~CompositeAction() override;

    // Fresh, not started copies of the children, for clone().
    std::vector<IntervalAction*> clonedChildren() const;
    // Stops a child that is running (one whose target is set).
    static void stopChild(IntervalAction* child) {
        if (child->target()) child->stop();
    }
    // False once a child's step has stopped this composite, or stopped and started it again, since
    // runCount() was `run`.
    bool stillRuns(unsigned run) const { return target() && runCount() == run; }

    std::vector<IntervalAction*, ActionPool::Allocator<IntervalAction*>> m_children;
};

}  // namespace eng
