// The level-complete overlay: built when the battle is won, it advances the level and pays the
// level's money at once (saved), then waits for continue, which leads home with the bonus game.
#pragma once
#include "plant/battle/OverlayBase.h"

class WinLayer : public OverlayBase {
public:
    static WinLayer* create();
    bool init() override;
    void initView() override;
    void clickEvent(eng::Ref* sender);

protected:
    friend class LayerBase;
    WinLayer() = default;
    ~WinLayer() override;
};
