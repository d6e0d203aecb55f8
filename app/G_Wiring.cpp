#include "app/G_Wiring.h"

#include "arena/pages/UI_GCar.h"
#include "arena/pages/UI_GSnake.h"
#include "arena/pages/UI_GSword.h"
#include "framework/G_RoundScreens.h"
#include "casual/pages/UI_GDifferences.h"
#include "casual/pages/UI_GFruit.h"
#include "casual/pages/UI_GKnife.h"
#include "casual/pages/UI_GPair.h"
#include "framework/G_Doors.h"
#include "framework/G_RoundStart.h"
#include "frontend/pages/FrontDoors.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_SelectLv.h"
#include "frontend/popups/Pop_Anti.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Pause.h"
#include "frontend/popups/Pop_Revive.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/battle/PlantDoors.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/PlantPages.h"

namespace Y_Arcade {

void G_Wiring::install() {
    FrontDoors::install();
    G_Doors& doors = G_Doors::get();
    doors.gamePage = &G_Wiring::gamePage;
    doors.startRound = &G_RoundStart::start;
    doors.preloadPlantMusic = [] { GameMusic::getInstance()->preloadAll_BGM(); };
    doors.preloadPlantEffects = [] { GameMusic::getInstance()->preloadAll_EFF(); };
    doors.loadPlantData = [] { GameData::getInstance()->loadData(); };
    // The screens every in-game page opens or leaves to: the round popups and the pages a round
    // leaves to.
    G_RoundScreens::set(G_RoundScreens::POP_PAUSE, [] { return Pop_Pause::getShared(); });
    G_RoundScreens::set(G_RoundScreens::POP_REVIVE, [] { return Pop_Revive::getShared(); });
    G_RoundScreens::set(G_RoundScreens::POP_OVER_STATISTICS, [] { return Pop_OverStatistics::getShared(); });
    G_RoundScreens::set(G_RoundScreens::PAGE_SELECT_LV, [] { return UI_SelectLv::getShared(); });
    G_RoundScreens::set(G_RoundScreens::PAGE_MENU, [] { return UI_Menu::getShared(); });
    G_RoundScreens::set(G_RoundScreens::PAGE_PREPARE, [] { return FrontScreens::get(FrontScreens::PAGE_PREPARE); });
    // The plant game: entered from the mode list into its home, whose notice is the app's own.
    // Its doors are filled on entry, not here: this runs during static start-up, before the doors
    // themselves are constructed.
    FrontScreens::setPlantHome([]() -> eng::Scene* {
        PlantPages::install();
        PlantDoors::antiNotice = []() -> eng::Node* {
            Pop_Anti* anti = Pop_Anti::getShared();
            return anti ? anti->showInPlace() : nullptr;
        };
        GameData::getInstance()->reset();
        return HomeScene::create();
    });
}

G_UINode* G_Wiring::gamePage(int mode) {
    switch (mode) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 17:
            return UI_GSnake::getShared();
        case 4:
            return UI_GSword::getShared();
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
        case 13:
            return UI_GDifferences::getShared();
        case 12:
            return UI_GCar::getShared();
        default:
            return nullptr;   // no in-game page in this build
    }
}

namespace {
const bool kWired = (G_Wiring::install(), true);
}  // namespace

}  // namespace Y_Arcade
