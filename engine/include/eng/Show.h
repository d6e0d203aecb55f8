// Shows its target (setVisible(true)), an instant action.
#pragma once
#include "eng/IntervalAction.h"

namespace eng {

class Show : public IntervalAction {
public:
    static Show* create();
    Action* clone() const override;
    void update(double t) override;

private:
    Show() : IntervalAction(0) {}
};

}  // namespace eng
