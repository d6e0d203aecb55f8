// The plant game's level map scene: one MenuLayer shown at the design size. No screen of the app
// opens it; the home screen is the game's entry.
#pragma once
#include "plant/base/SceneBase.h"

class MenuLayer;

class MenuScene : public SceneBase {
public:
    static MenuScene* create();
    bool init() override { return initSteps(); }
    void initView() override;

    MenuLayer* getMenuLayer() const { return m_layer; }

protected:
    friend class SceneBase;
    MenuScene() = default;
    ~MenuScene() override;

private:
    MenuLayer* m_layer = nullptr;   // a child, not owned
};
