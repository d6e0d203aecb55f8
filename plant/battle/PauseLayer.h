// The pause overlay over a running battle: home, restart, resume and the two sound switches.
// Resume gives the battle back only while it has not ended.
#pragma once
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

protected:
    friend class LayerBase;
    PauseLayer() = default;
    ~PauseLayer() override;
};
