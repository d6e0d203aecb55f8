/*
 * Adds the shop layer as a child, then adjusts its position; without a layer the scene stays
 * empty.
 */
#include "plant/pages/UpgradeScene.h"

#include "plant/pages/UpgradeLayer.h"

UpgradeScene* UpgradeScene::create() { return SceneBase::make<UpgradeScene>(); }

UpgradeScene::~UpgradeScene() = default;

void UpgradeScene::initView() {
    m_layer = UpgradeLayer::create();
    if (!m_layer) return;
    addChild(m_layer);
    m_layer->adjustPos();
}
