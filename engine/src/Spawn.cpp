/*
 * Runs child actions side by side, with the longest child's duration as its own: children of 1 and
 * 2 give 2. They are started on the first step, not in startWithTarget, and the action is done
 * once all of them are.
 */
#include "eng/Spawn.h"

#include <algorithm>

namespace eng {
namespace {
double maxOf(IntervalAction* const* v, size_t n) {
    double d = 0;
    for (size_t i = 0; i < n; ++i)
        if (IntervalAction* a = v[i]) d = std::max(d, a->duration());
    return d;
}
}  // namespace

Spawn::Spawn(IntervalAction* const* actions, size_t count) : CompositeAction(actions, count, maxOf(actions, count)) {}

Spawn* Spawn::make(IntervalAction* const* actions, size_t count) {
    auto* s = new Spawn(actions, count);
    s->autorelease();
    return s;
}

Spawn* Spawn::create(std::initializer_list<IntervalAction*> actions) { return make(actions.begin(), actions.size()); }

Spawn* Spawn::create(const std::vector<IntervalAction*>& actions) { return make(actions.data(), actions.size()); }

Action* Spawn::clone() const { return create(clonedChildren()); }

void Spawn::stopChildren() {
    for (auto* c : m_children) stopChild(c);
}

void Spawn::startWithTarget(Node* target) {
    // Children of an earlier run are stopped before the base class takes the new target.
    stopChildren();
    IntervalAction::startWithTarget(target);
}

void Spawn::step(double dt) {
    if (m_done || !target()) return;
    Node* t = target();
    const unsigned run = runCount();
    if (m_first) {
        m_first = false;
        for (auto* c : m_children) c->startWithTarget(t);
    }
    m_elapsed += dt;
    bool all = true;
    for (auto* c : m_children) {
        // Finished children get no more steps. With no children, `all` stays true and the first
        // step completes the action.
        if (!c->isDone()) {
            c->step(dt);
            // A child's step can end or restart this action, so the loop must not go on with the
            // old run.
            if (!stillRuns(run)) return;
        }
        if (!c->isDone()) all = false;
    }
    if (all) m_done = true;
}

void Spawn::stop() {
    stopChildren();
    IntervalAction::stop();
}

}  // namespace eng
