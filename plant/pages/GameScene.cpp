/*
 * Builds the battle scene's two layers, adding the touch layer second so that it lies on top; a
 * layer that can't be created is left out.
 */
#include "plant/pages/GameScene.h"

#include <new>

#include "plant/battle/GameLayer.h"
#include "plant/battle/GameTouchLayer.h"

GameScene* GameScene::create() { return SceneBase::make<GameScene>(); }

GameScene::~GameScene() = default;

void GameScene::initView() {
    m_gameLayer = GameLayer::create();
    if (m_gameLayer) {
        addChild(m_gameLayer);
        m_gameLayer->adjustPos();
    }
    m_touchLayer = GameTouchLayer::create();
    if (m_touchLayer) {
        addChild(m_touchLayer);
        m_touchLayer->adjustPos();
    }
}
