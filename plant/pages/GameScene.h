// The lawn battle's scene: the battle layer and, above it, its touch layer.
#pragma once
#include "plant/base/SceneBase.h"

class GameLayer;
class GameTouchLayer;

class GameScene : public SceneBase {
public:
    static GameScene* create();
    bool init() override { return initSteps(); }
    void initView() override;

    GameLayer* getGameLayer() const { return m_gameLayer; }
    GameTouchLayer* getTouchLayer() const { return m_touchLayer; }

protected:
    friend class SceneBase;
    GameScene() = default;
    ~GameScene() override;

private:
    GameLayer* m_gameLayer = nullptr;
    GameTouchLayer* m_touchLayer = nullptr;
};
