/*
 * Stores scene factories in PlantDoors as callbacks, so code that knows just the doors can open
 * these screens without including their headers.
 */
#include "plant/pages/PlantPages.h"

#include "plant/battle/PlantDoors.h"
#include "plant/pages/GameScene.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/UpgradeScene.h"

void PlantPages::install() {
    PlantDoors::homeScene = []() -> eng::Scene* { return HomeScene::create(); };
    PlantDoors::battleScene = []() -> eng::Scene* { return GameScene::create(); };
    PlantDoors::upgradeScene = []() -> eng::Scene* { return UpgradeScene::create(); };
}
