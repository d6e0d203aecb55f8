// The plant game's home screen scene: one HomeLayer shown at the design size.
#pragma once
#include "plant/base/SceneBase.h"

class HomeLayer;

class HomeScene : public SceneBase {
public:
    static HomeScene* create();
    bool init() override { return initSteps(); }
    void initView() override;

    HomeLayer* getHomeLayer() const { return m_homeLayer; }

protected:
    friend class SceneBase;
    HomeScene() = default;
    ~HomeScene() override;

private:
    HomeLayer* m_homeLayer = nullptr;   // a child, not owned
};
