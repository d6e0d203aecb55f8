// The pause overlay over a running battle: home, restart, resume and the two sound switches.
// Resume gives the battle back only while it has not ended: the battle that opens the overlay
// tells it how to ask (without it, resume always gives the battle back).
#pragma once
#include <functional>

#include "plant/battle/OverlayBase.h"

namespace eng {
class Ref;
}

class PauseLayer : public OverlayBase {
public:
    static PauseLayer* create();
    bool init() override { return initOverlay(); }
    void initView() override;
    void clickEvent(eng::Ref* sender);
    void setBattleEnded(std::function<bool()> isEnded) { m_isBattleEnded = std::move(isEnded); }

protected:
    friend class LayerBase;
    PauseLayer() = default;
    ~PauseLayer() override;

private:
    std::function<bool()> m_isBattleEnded;
};
