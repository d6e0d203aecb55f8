#include "app/G_Wiring.h"

#include "casual/pages/G_RoundScreens.h"
#include "casual/pages/UI_GFruit.h"
#include "casual/pages/UI_GKnife.h"
#include "casual/pages/UI_GPair.h"
#include "framework/G_Doors.h"
#include "framework/G_RoundStart.h"
#include "frontend/pages/FrontDoors.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_SelectLv.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"

namespace Y_Arcade {

void G_Wiring::install() {
    FrontDoors::install();
    G_Doors& doors = G_Doors::get();
    doors.gamePage = &G_Wiring::gamePage;
    doors.startRound = &G_RoundStart::start;
    doors.preloadPlantMusic = [] { GameMusic::getInstance()->preloadAll_BGM(); };
    doors.preloadPlantEffects = [] { GameMusic::getInstance()->preloadAll_EFF(); };
    doors.loadPlantData = [] { GameData::getInstance()->loadData(); };
    // Where a fruit round leaves to.
    UI_GFruit::setExit(UI_GFruit::EXIT_LEVELS, [] { return UI_SelectLv::getShared(); });
    UI_GFruit::setExit(UI_GFruit::EXIT_PREPARE, [] { return FrontScreens::get(FrontScreens::PAGE_PREPARE); });
    // The pages a knife or pair round leaves to.
    G_RoundScreens::set(G_RoundScreens::PAGE_MENU, [] { return UI_Menu::getShared(); });
    G_RoundScreens::set(G_RoundScreens::PAGE_PREPARE, [] { return FrontScreens::get(FrontScreens::PAGE_PREPARE); });
}

G_UINode* G_Wiring::gamePage(int mode) {
    switch (mode) {
        case 5:
        case 6:
        case 7:
        case 8:
            return UI_GFruit::getShared();
        case 9:
            return UI_GKnife::getShared();
        case 10:
        case 11:
            return UI_GPair::getShared();
        default:
            return nullptr;   // no in-game page is built yet
    }
}

namespace {
const bool kWired = (G_Wiring::install(), true);
}  // namespace

}  // namespace Y_Arcade
