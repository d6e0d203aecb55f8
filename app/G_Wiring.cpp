#include "app/G_Wiring.h"

#include "arena/pages/UI_GCar.h"
#include "framework/G_Doors.h"
#include "framework/G_RoundStart.h"
#include "frontend/pages/FrontDoors.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/pages/UI_Menu.h"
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
    UI_GCar::setExits({[] {
                           if (G_UINode* prepare = FrontScreens::get(FrontScreens::PAGE_PREPARE)) prepare->setIn(0, true);
                       },
                       [] {
                           if (UI_Menu* menu = UI_Menu::getShared()) menu->setIn(0, true);
                       }});
}

G_UINode* G_Wiring::gamePage(int mode) {
    switch (mode) {
        case 12:
            return UI_GCar::getShared();
        default:
            return nullptr;   // no in-game page is built yet
    }
}

namespace {
const bool kWired = (G_Wiring::install(), true);
}  // namespace

}  // namespace Y_Arcade
