/*
 * Builds the root layer before attaching it, so a failed layer ends init with no child added.
 */
#include "framework/G_GameScene.h"

#include "framework/G_GameLayer.h"

namespace Y_Arcade {

bool G_GameScene::init() {
    if (!eng::Scene::init()) return false;
    G_GameLayer* layer = G_GameLayer::create();
    if (!layer) return false;
    layer->setPosition(0, 0);
    addChild(layer);
    return true;
}

}  // namespace Y_Arcade
