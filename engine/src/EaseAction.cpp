/*
 * Wraps an action of equal duration and bends its progress: update() hands it ease(t), while
 * start, begin and stop are passed on.
 */
#include "eng/EaseAction.h"

namespace eng {

EaseAction::EaseAction(IntervalAction* inner) : IntervalAction(inner->duration()), m_inner(inner) { m_inner->retain(); }
EaseAction::~EaseAction() { m_inner->release(); }

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseAction::stop() {
    // An inner action without a target was not started or has already stopped, so it is left
    // alone.
    if (m_inner->target()) m_inner->stop();
    IntervalAction::stop();
}

void EaseAction::begin() { m_inner->begin(); }
void EaseAction::update(double t) { m_inner->update(ease(t)); }

}  // namespace eng
