/*
 * Fills two registries with function pointers, so code that knows only G_Doors and G_ScreenRoles
 * can reach the concrete pages, popups and scenes. Screens are registered as accessors rather than
 * instances, so a screen's getShared() runs when a caller uses the role. The plant scenes are
 * registered as factories instead, and each call asks for a new scene. The mode table serves
 * gamePage(), which is itself installed as a door.
 */
#include "app/G_Wiring.h"

#include "arena/pages/UI_GCar.h"
#include "arena/pages/UI_GSnake.h"
#include "arena/pages/UI_GSword.h"
#include "casual/pages/UI_GDifferences.h"
#include "casual/pages/UI_GFruit.h"
#include "casual/pages/UI_GKnife.h"
#include "casual/pages/UI_GPair.h"
#include "framework/G_Doors.h"
#include "framework/G_RoundStart.h"
#include "framework/G_ScreenRoles.h"
#include "framework/data/ModeData.h"
#include "frontend/pages/FrontDoors.h"
#include "frontend/pages/UI_Achi.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_Prepare.h"
#include "frontend/pages/UI_SelectLv.h"
#include "frontend/pages/UI_Shop.h"
#include "frontend/pages/UI_SignIn.h"
#include "frontend/popups/Pop_Anti.h"
#include "frontend/popups/Pop_Event.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_HongbaoBuy.h"
#include "frontend/popups/Pop_HongbaoTip.h"
#include "frontend/popups/Pop_Lucky.h"
#include "frontend/popups/Pop_ModeUnlock.h"
#include "frontend/popups/Pop_More.h"
#include "frontend/popups/Pop_Notice.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Pause.h"
#include "frontend/popups/Pop_Revive.h"
#include "frontend/popups/Pop_Setting.h"
#include "frontend/popups/Pop_Shop.h"
#include "frontend/popups/Pop_Vip.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/pages/GameScene.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/UpgradeScene.h"

namespace Y_Arcade {

namespace {

// Gives the getShared() functions of separate screen classes one common signature, so their
// addresses fit both the mode table and the roles. Calling into Screen needs its complete type, so
// a screen's header must be included before it is used here.
template <class Screen>
G_UINode* screenOf() {
    return Screen::getShared();
}

using PageOf = G_UINode* (*)();

// The in-game page of each mode, by mode number.
constexpr PageOf kGamePages[ModeData::MODE_CNT] = {
    &screenOf<UI_GSnake>,         // MODE_SNAKE
    &screenOf<UI_GSnake>,         // MODE_SNAKE_VIRUS
    &screenOf<UI_GSnake>,         // MODE_SNAKE_BOSS1
    &screenOf<UI_GSnake>,         // MODE_SNAKE_BOSS2
    &screenOf<UI_GSword>,         // MODE_SWORD
    &screenOf<UI_GFruit>,         // MODE_FRUIT_LEVEL
    &screenOf<UI_GFruit>,         // MODE_FRUIT_TIME
    &screenOf<UI_GFruit>,         // MODE_FRUIT_CLIMB
    &screenOf<UI_GFruit>,         // MODE_FRUIT_GRID
    &screenOf<UI_GKnife>,         // MODE_KNIFE
    &screenOf<UI_GPair>,          // MODE_PAIR
    &screenOf<UI_GPair>,          // MODE_PAIR_LEVEL
    &screenOf<UI_GCar>,           // MODE_CAR
    &screenOf<UI_GDifferences>,   // MODE_DIFFERENCES
    nullptr,                      // MODE_PLANT: its own scenes, from the mode list
    nullptr,                      // MODE_MORE_GAMES
    nullptr,                      // MODE_NONE
    &screenOf<UI_GSnake>,         // MODE_SNAKE_TEAM
};

void installDoors() {
    // Held by reference, so the assignments land in the object that get() returns and not in a
    // copy.
    G_Doors& doors = G_Doors::get();
    doors.showHeadMenu = &FrontDoors::showHeadMenu;
    doors.isHeadMenuTouchable = &FrontDoors::isHeadMenuTouchable;
    doors.preloadPages = &FrontDoors::preloadPages;
    doors.showRewardCode = &FrontDoors::showRewardCode;
    doors.checkHongbao = &FrontDoors::checkHongbao;
    doors.goVirusLevels = &FrontDoors::goVirusLevels;
    doors.modesChanged = &FrontDoors::refreshModes;
    doors.prepareFromLevels = &FrontDoors::prepareFromLevels;
    // The checked function is installed rather than the table, so a caller with an unknown mode
    // gets null and no bad read.
    doors.gamePage = &G_Wiring::gamePage;
    doors.startRound = &G_RoundStart::start;
    // getInstance() sits inside the lambda, so the music object is asked for when the door is used
    // and not during wiring; the plant data door below works the same way.
    doors.preloadPlantMusic = [] { GameMusic::getInstance()->preloadAll_BGM(); };
    doors.preloadPlantEffects = [] { GameMusic::getInstance()->preloadAll_EFF(); };
    doors.loadPlantData = [] { GameData::getInstance()->loadData(); };
    // Differs from the POP_ANTI role, which hands out the popup itself: this door also shows it
    // and returns the node from showInPlace(), or null when there is no popup.
    doors.antiNotice = []() -> eng::Node* {
        Pop_Anti* anti = Pop_Anti::getShared();
        return anti ? anti->showInPlace() : nullptr;
    };
}

void installScreens() {
    using R = G_ScreenRoles;
    R::set(R::POP_PAUSE, &screenOf<Pop_Pause>);
    R::set(R::POP_REVIVE, &screenOf<Pop_Revive>);
    R::set(R::POP_OVER_STATISTICS, &screenOf<Pop_OverStatistics>);
    R::set(R::PAGE_SELECT_LV, &screenOf<UI_SelectLv>);
    R::set(R::PAGE_MENU, &screenOf<UI_Menu>);
    R::set(R::PAGE_PREPARE, &screenOf<UI_Prepare>);
    R::set(R::PAGE_ACHI, &screenOf<UI_Achi>);
    R::set(R::PAGE_SHOP, &screenOf<UI_Shop>);
    R::set(R::PAGE_SIGN_IN, &screenOf<UI_SignIn>);
    R::set(R::POP_SETTING, &screenOf<Pop_Setting>);
    R::set(R::POP_GIFT, &screenOf<Pop_Gift>);
    R::set(R::POP_EVENT, &screenOf<Pop_Event>);
    R::set(R::POP_VIP, &screenOf<Pop_Vip>);
    R::set(R::POP_HONGBAO_TIP, &screenOf<Pop_HongbaoTip>);
    R::set(R::POP_HONGBAO_BUY, &screenOf<Pop_HongbaoBuy>);
    R::set(R::POP_LUCKY, &screenOf<Pop_Lucky>);
    R::set(R::POP_NOTICE, &screenOf<Pop_Notice>);
    R::set(R::POP_ANTI, &screenOf<Pop_Anti>);
    R::set(R::POP_MODE_UNLOCK, &screenOf<Pop_ModeUnlock>);
    R::set(R::POP_MORE, &screenOf<Pop_More>);
    R::set(R::POP_SHOP, &screenOf<Pop_Shop>);
    // The plant game: the mode list enters it at its home with its round data reset; its battle's
    // overlays and its screens lead to a new home, battle or upgrade screen.
    R::setScene(R::SCENE_PLANT_ENTRY, []() -> eng::Scene* {
        // The reset comes before create(), so the home scene is built on data that is already
        // reset. SCENE_PLANT_HOME below leaves the reset out, so coming back from a battle keeps
        // the round's data.
        GameData::getInstance()->reset();
        return HomeScene::create();
    });
    R::setScene(R::SCENE_PLANT_HOME, []() -> eng::Scene* { return HomeScene::create(); });
    R::setScene(R::SCENE_PLANT_BATTLE, []() -> eng::Scene* { return GameScene::create(); });
    R::setScene(R::SCENE_PLANT_UPGRADE, []() -> eng::Scene* { return UpgradeScene::create(); });
}

}  // namespace

void G_Wiring::install() {
    installDoors();
    installScreens();
}

G_UINode* G_Wiring::gamePage(int mode) {
    // The range test must stay first because it guards the table index. Mode 14 (plant) passes it
    // but has a null entry; mode 18 fails it. A table with fewer rows than MODE_CNT would leave
    // its last entries null, so a new mode without a row simply reports no page.
    if (mode < 0 || mode >= ModeData::MODE_CNT || !kGamePages[mode]) return nullptr;
    // Modes may share a page: 0 to 3 and 17 all lead to UI_GSnake, so the page cannot tell from
    // this call which mode was asked for.
    return kGamePages[mode]();
}

}  // namespace Y_Arcade
