// Calls a function once, on its step (an instant action of duration 0). The function may stop,
// start or remove anything, its own target and sequence included.
#pragma once
#include <functional>

#include "eng/IntervalAction.h"

namespace eng {

class CallFunc : public IntervalAction {
public:
    static CallFunc* create(std::function<void()> fn);
    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    explicit CallFunc(std::function<void()> fn) : IntervalAction(0), m_fn(std::move(fn)) {}
    std::function<void()> m_fn;
    bool m_called = false;
};

}  // namespace eng
