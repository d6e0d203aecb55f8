// A tint whose target colour is chosen when it starts rather than when it is made: the second half
// of a zombie's hit flash returns to whatever its resting colour is at that moment (blue while
// slowed, white otherwise), so a slow that begins or ends during the red half is honoured.
#pragma once
#include <functional>

#include "eng/IntervalAction.h"
#include "eng/Types.h"

class TintBack : public eng::IntervalAction {
public:
    static TintBack* create(double duration, std::function<eng::Color3B()> pick);
    eng::Action* clone() const override;
    void begin() override;
    void update(double t) override;

private:
    TintBack(double d, std::function<eng::Color3B()> pick) : IntervalAction(d), m_pick(std::move(pick)) {}
    std::function<eng::Color3B()> m_pick;
    eng::Color3B m_from, m_to;
};
