#include "app/G_Wiring.h"

#include "arena/pages/UI_GSword.h"
#include "casual/pages/UI_GFruit.h"
#include "framework/G_Doors.h"
#include "framework/G_RoundStart.h"
#include "frontend/pages/FrontDoors.h"
#include "frontend/pages/FrontScreens.h"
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
    // Where a sword round leaves to.
    UI_GSword::setExit([] { return FrontScreens::get(FrontScreens::PAGE_PREPARE); });
}

G_UINode* G_Wiring::gamePage(int mode) {
    switch (mode) {
        case 4:
            return UI_GSword::getShared();
        case 5:
        case 6:
        case 7:
        case 8:
            return UI_GFruit::getShared();
        default:
            return nullptr;   // no in-game page is built yet
    }
}

namespace {
const bool kWired = (G_Wiring::install(), true);
}  // namespace

}  // namespace Y_Arcade
