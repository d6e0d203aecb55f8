/*
 * Builds the scene through SceneBase's factory and adds nothing to it.
 */
#include "plant/pages/HomeScene.h"

#include <new>

HomeScene* HomeScene::create() { return SceneBase::make<HomeScene>(); }

HomeScene::~HomeScene() = default;
