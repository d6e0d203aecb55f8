// The plant game's home screen scene. For now it only stands where the battle's overlays lead:
// an empty plant scene.
#pragma once
#include "plant/base/SceneBase.h"

class HomeScene : public SceneBase {
public:
    static HomeScene* create();
    bool init() override { return initSteps(); }

protected:
    friend class SceneBase;
    HomeScene() = default;
    ~HomeScene() override;
};
