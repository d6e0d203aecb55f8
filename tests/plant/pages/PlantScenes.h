// The plant game's scene roles filled with its own scenes, as the app's wiring fills them, for the
// tests of its screens (a new home, battle and upgrade screen on each ask).
#pragma once
#include "framework/G_ScreenRoles.h"
#include "plant/pages/GameScene.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/UpgradeScene.h"

namespace planttest {

inline void fillPlantScenes() {
    using R = Y_Arcade::G_ScreenRoles;
    R::setScene(R::SCENE_PLANT_HOME, []() -> eng::Scene* { return HomeScene::create(); });
    R::setScene(R::SCENE_PLANT_BATTLE, []() -> eng::Scene* { return GameScene::create(); });
    R::setScene(R::SCENE_PLANT_UPGRADE, []() -> eng::Scene* { return UpgradeScene::create(); });
}

}  // namespace planttest
