// The level-failed overlay: shows the level still to win and no money; continue leads home.
// Nothing is paid and no level changes.
#pragma once
#include "plant/battle/OverlayBase.h"

class FailLayer : public OverlayBase {
public:
    static FailLayer* create();
    bool init() override;
    void initView() override;
    void clickEvent(eng::Ref* sender);

protected:
    friend class LayerBase;
    FailLayer() = default;
    ~FailLayer() override;
};
