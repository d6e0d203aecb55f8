/*
 * Ties the engine's scene life cycle to the plant game: init fetches the two singletons, and
 * update drives them while the scene is scheduled.
 */
#include "plant/base/SceneBase.h"

#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"
#include "plant/data/FileData.h"
#include "plant/data/GameMusic.h"

SceneBase::~SceneBase() = default;

bool SceneBase::init() {
    if (!eng::Scene::init()) return false;
    m_gameMusic = GameMusic::getInstance();
    m_fileData = FileData::getInstance();
    // Comes after both pointers are set, since update uses them unchecked.
    scheduleUpdate();
    return true;
}

void SceneBase::update(float dt) {
    m_fileData->updateFlowers(dt);
    m_gameMusic->update(dt);
}

void SceneBase::onEnter() { eng::Scene::onEnter(); }

void SceneBase::onExit() {
    eng::Scene::onExit();
    eng::SpriteFrameCache::shared()->removeUnused();
    eng::TextureCache::shared()->removeUnused();
}
