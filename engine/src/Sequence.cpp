/*
 * Runs child actions one after another, with a total duration that is the sum of theirs. A step
 * goes to the current child, and the time it did not use passes to the next within the same call.
 * m_index and m_childStarted record which child is current and whether it needs stopping.
 */
#include "eng/Sequence.h"

namespace eng {
namespace {
double sumOf(IntervalAction* const* v, size_t n) {
    double d = 0;
    for (size_t i = 0; i < n; ++i)
        if (IntervalAction* a = v[i]) d += a->duration() > 0 ? a->duration() : 0;
    return d;
}
}  // namespace

Sequence::Sequence(IntervalAction* const* actions, size_t count) : CompositeAction(actions, count, sumOf(actions, count)) {}

Sequence* Sequence::make(IntervalAction* const* actions, size_t count) {
    auto* s = new Sequence(actions, count);
    s->autorelease();
    return s;
}

Sequence* Sequence::create(std::initializer_list<IntervalAction*> actions) { return make(actions.begin(), actions.size()); }

Sequence* Sequence::create(const std::vector<IntervalAction*>& actions) { return make(actions.data(), actions.size()); }

Action* Sequence::clone() const { return create(clonedChildren()); }

// Does nothing between children or after the last one. The flag is cleared before the child is
// stopped, so a nested call finds nothing to stop.
void Sequence::stopCurrent() {
    if (!m_childStarted || m_index >= m_children.size()) return;
    m_childStarted = false;
    stopChild(m_children[m_index]);
}

void Sequence::startWithTarget(Node* target) {
    stopCurrent();
    IntervalAction::startWithTarget(target);
    m_index = 0;
    m_childStarted = false;
    m_overshoot = 0;
}

void Sequence::step(double dt) {
    if (m_done || !target()) return;
    m_first = false;
    m_elapsed += dt;
    if (m_children.empty()) {
        m_done = true;
        // With no children, none of the step is used and all of it is handed on.
        m_overshoot = dt;
        return;
    }
    double remaining = dt;
    Node* t = target();
    const unsigned run = runCount();
    // One step can finish several children. If a child of 0.5 gets 0.7 and reports an overshoot of
    // 0.2, the next child starts at once and is stepped by 0.2.
    for (;;) {
        IntervalAction* c = m_children[m_index];
        if (!m_childStarted) {
            c->startWithTarget(t);
            m_childStarted = true;
        }
        c->step(remaining);
        // The child's step may stop or restart this sequence; when `run` is no longer current, the
        // index and flags must be left alone.
        if (!stillRuns(run) || !c->isDone()) return;
        remaining = c->overshoot();
        c->stop();
        m_childStarted = false;
        if (++m_index >= m_children.size()) {
            m_done = true;
            m_overshoot = remaining;
            return;
        }
    }
}

void Sequence::stop() {
    stopCurrent();
    IntervalAction::stop();
}

}  // namespace eng
