// Does nothing for its duration (a pause inside a Sequence).
#pragma once
#include "eng/IntervalAction.h"

namespace eng {

class Delay : public IntervalAction {
public:
    static Delay* create(double duration);
    Action* clone() const override;

private:
    explicit Delay(double d) : IntervalAction(d) {}
};

}  // namespace eng
