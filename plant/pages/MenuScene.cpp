/*
 * Adds the layer as a child, then adjusts its position; without a layer the scene stays empty.
 */
#include "plant/pages/MenuScene.h"

#include "plant/pages/MenuLayer.h"

MenuScene* MenuScene::create() { return SceneBase::make<MenuScene>(); }

MenuScene::~MenuScene() = default;

void MenuScene::initView() {
    m_layer = MenuLayer::create();
    if (!m_layer) return;
    addChild(m_layer);
    m_layer->adjustPos();
}
