/*
 * Calls a stored function once per start: the first update() after startWithTarget() runs it and
 * later ones do nothing.
 */
#include "eng/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc(std::move(fn));
    a->autorelease();
    return a;
}

Action* CallFunc::clone() const { return create(m_fn); }

void CallFunc::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_called = false;
}

void CallFunc::update(double) {
    if (m_called) return;
    // Set before the call, so an update() reached from inside the function cannot run it again.
    m_called = true;
    if (m_fn) {
        retain();   // the function may stop and drop this action
        m_fn();
        release();
    }
}

}  // namespace eng
