// Fades the target's own opacity to 0 (from the value at the first step).
#pragma once
#include "eng/FadeTo.h"

namespace eng {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);
    Action* clone() const override;

private:
    explicit FadeOut(double d) : FadeTo(d, 0) {}
};

}  // namespace eng
