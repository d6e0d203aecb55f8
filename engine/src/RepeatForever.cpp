/*
 * Runs one interval action over and over. startWithTarget() only resets the state; the inner
 * action starts in the first step(), and each finished lap is stopped and started again.
 */
#include "eng/RepeatForever.h"

namespace eng {

RepeatForever::RepeatForever(IntervalAction* inner) : m_inner(inner) { m_inner->retain(); }
RepeatForever::~RepeatForever() { m_inner->release(); }

RepeatForever* RepeatForever::create(IntervalAction* inner) {
    if (!inner) return nullptr;
    auto* a = new RepeatForever(inner);
    a->autorelease();
    return a;
}

Action* RepeatForever::clone() const { return create(static_cast<IntervalAction*>(m_inner->clone())); }

void RepeatForever::startWithTarget(Node* target) {
    if (m_inner->target()) m_inner->stop();
    Action::startWithTarget(target);
    m_first = true;
    m_laps = 0;
}

void RepeatForever::step(double dt) {
    Node* t = target();
    if (!t) return;
    const unsigned run = runCount();
    if (m_first) {
        m_first = false;
        m_inner->startWithTarget(t);
    }
    m_inner->step(dt);
    // The inner step may run code that stops or restarts this action; a changed run count means
    // the rest of this step no longer applies.
    if (!target() || runCount() != run) return;
    // A finished lap restarts at once; its overshoot runs the new lap in the same step. A lap of
    // duration <= 0 restarts once per step.
    for (int guard = 0; m_inner->isDone() && guard < 100000; ++guard) {
        const double over = m_inner->overshoot();
        m_inner->stop();
        ++m_laps;
        m_inner->startWithTarget(t);
        if (m_inner->duration() <= 0 || over <= 0) break;
        // With laps of 1 second and an overshoot of 1.5, this completes one more lap and carries
        // 0.5 into the next.
        m_inner->step(over);
        if (!target() || runCount() != run) return;
    }
}

void RepeatForever::stop() {
    if (m_inner->target()) m_inner->stop();
    Action::stop();
}

}  // namespace eng
