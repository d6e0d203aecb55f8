// Removes its target from its parent with cleanup (an instant action).
#pragma once
#include "eng/IntervalAction.h"

namespace eng {

class RemoveSelf : public IntervalAction {
public:
    static RemoveSelf* create();
    Action* clone() const override;
    void update(double t) override;

private:
    RemoveSelf() : IntervalAction(0) {}
};

}  // namespace eng
