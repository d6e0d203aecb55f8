// The plant game's upgrade screen scene: one UpgradeLayer shown at the design size.
#pragma once
#include "plant/base/SceneBase.h"

class UpgradeLayer;

class UpgradeScene : public SceneBase {
public:
    static UpgradeScene* create();
    bool init() override { return initSteps(); }
    void initView() override;

    UpgradeLayer* getUpgradeLayer() const { return m_layer; }

protected:
    friend class SceneBase;
    UpgradeScene() = default;
    ~UpgradeScene() override;

private:
    UpgradeLayer* m_layer = nullptr;   // a child, not owned
};
