// Fades the target's own opacity to 255 (from the value at the first step).
#pragma once
#include "eng/FadeTo.h"

namespace eng {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);
    Action* clone() const override;

private:
    explicit FadeIn(double d) : FadeTo(d, 255) {}
};

}  // namespace eng
