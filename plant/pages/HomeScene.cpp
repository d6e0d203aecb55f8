#include "plant/pages/HomeScene.h"

#include <new>

#include "plant/pages/HomeLayer.h"

HomeScene* HomeScene::create() { return SceneBase::make<HomeScene>(); }

HomeScene::~HomeScene() = default;

void HomeScene::initView() {
    m_homeLayer = HomeLayer::create();
    if (!m_homeLayer) return;
    addChild(m_homeLayer);
    m_homeLayer->adjustPos();
}
