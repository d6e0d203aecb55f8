// The battle's touch layer, above the battle layer: it turns raw touches into requests the battle
// carries out in its next frame (card drops, drags, the shovel). It does not swallow touches, so
// the battle's buttons below see every touch too. Touches are ignored while the battle is paused.
#pragma once
#include "plant/base/LayerBase.h"

namespace eng::db {
class Display;
}

class GameTouchLayer : public LayerBase {
public:
    static GameTouchLayer* create();

    bool init() override;
    void initData() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void clickEvent(eng::Ref*) {}

    eng::db::Display* getShovel() const { return m_shovel; }

protected:
    friend class LayerBase;
    GameTouchLayer() = default;
    ~GameTouchLayer() override;

private:
    eng::db::Display* m_shovel = nullptr;
};
