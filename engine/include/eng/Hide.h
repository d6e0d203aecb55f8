// Hides its target (setVisible(false)), an instant action.
#pragma once
#include "eng/IntervalAction.h"

namespace eng {

class Hide : public IntervalAction {
public:
    static Hide* create();
    Action* clone() const override;
    void update(double t) override;

private:
    Hide() : IntervalAction(0) {}
};

}  // namespace eng
