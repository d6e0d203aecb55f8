#include "frontend/pages/FrontDoors.h"

#include "framework/G_Doors.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/pages/UI_Achi.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_Mode.h"
#include "frontend/pages/UI_Prepare.h"
#include "frontend/pages/UI_SelectLv.h"
#include "frontend/pages/UI_Shop.h"
#include "frontend/pages/UI_SignIn.h"
#include "frontend/popups/Pop_Anti.h"
#include "frontend/popups/Pop_Event.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_HongbaoBuy.h"
#include "frontend/popups/Pop_HongbaoGet.h"
#include "frontend/popups/Pop_HongbaoTip.h"
#include "frontend/popups/Pop_Lucky.h"
#include "frontend/popups/Pop_LvRwd.h"
#include "frontend/popups/Pop_ModeUnlock.h"
#include "frontend/popups/Pop_More.h"
#include "frontend/popups/Pop_Notice.h"
#include "frontend/popups/Pop_Setting.h"
#include "frontend/popups/Pop_Shop.h"
#include "frontend/popups/Pop_Vip.h"
#include "frontend/popups/PopRoles.h"

namespace Y_Arcade {

namespace {
constexpr int kStepPages = 40;
constexpr int kStepMenu = 90;
}  // namespace

void FrontDoors::install() {
    G_Doors& doors = G_Doors::get();
    doors.showHeadMenu = &FrontDoors::showHeadMenu;
    doors.isHeadMenuTouchable = &FrontDoors::isHeadMenuTouchable;
    doors.preloadPages = &FrontDoors::preloadPages;
    doors.showRewardCode = &FrontDoors::showRewardCode;
    doors.checkHongbao = &FrontDoors::checkHongbao;
    Pop_LvRwd::setPrepareDoor([] {
        if (UI_SelectLv* page = UI_SelectLv::peekShared()) page->doTouchAction_btn(UI_SelectLv::BTN_PREPARE);
    });
    FrontScreens::set(FrontScreens::PAGE_PREPARE, [] { return UI_Prepare::getShared(); });
    FrontScreens::set(FrontScreens::POP_GIFT, [] { return Pop_Gift::getShared(); });
    FrontScreens::set(FrontScreens::PAGE_ACHI, [] { return UI_Achi::getShared(); });
    FrontScreens::set(FrontScreens::PAGE_SHOP, [] { return UI_Shop::getShared(); });
    FrontScreens::set(FrontScreens::PAGE_SIGN_IN, [] { return UI_SignIn::getShared(); });
    FrontScreens::set(FrontScreens::POP_SETTING, [] { return Pop_Setting::getShared(); });
    FrontScreens::set(FrontScreens::POP_EVENT, [] { return Pop_Event::getShared(); });
    FrontScreens::set(FrontScreens::POP_VIP, [] { return Pop_Vip::getShared(); });
    FrontScreens::set(FrontScreens::POP_LUCKY, [] { return Pop_Lucky::getShared(); });
    FrontScreens::set(FrontScreens::POP_MODE_UNLOCK, [] { return Pop_ModeUnlock::getShared(); });
    FrontScreens::set(FrontScreens::POP_HONGBAO_TIP, [] { return Pop_HongbaoTip::getShared(); });
    FrontScreens::set(FrontScreens::POP_HONGBAO_BUY, [] { return Pop_HongbaoBuy::getShared(); });
    FrontScreens::set(FrontScreens::POP_NOTICE, [] { return Pop_Notice::getShared(); });
    FrontScreens::set(FrontScreens::POP_MORE, [] { return Pop_More::getShared(); });
    FrontScreens::set(FrontScreens::POP_ANTI, [] { return Pop_Anti::getShared(); });
    Pop_ModeUnlock::setPageDoors(&FrontDoors::goVirusLevels, [] {
        if (UI_Mode* list = UI_Mode::peekShared()) list->refreshModeShow();
    });
    // The popups the round popups open over themselves.
    PopRoles::set(PopRoles::POP_GIFT, [] { return FrontScreens::get(FrontScreens::POP_GIFT); });
    PopRoles::set(PopRoles::POP_SHOP, [] { return Pop_Shop::getShared(); });
    PopRoles::set(PopRoles::POP_MORE, [] { return FrontScreens::get(FrontScreens::POP_MORE); });
}

void FrontDoors::goVirusLevels() {
    auto show = [] {
        if (UI_SelectLv* page = UI_SelectLv::getShared()) page->setIn(UI_SelectLv::LV_VIRUS, true);
    };
    if (UI_Menu* menu = UI_Menu::getShared())
        menu->setOut(show, true);
    else
        show();
}

void FrontDoors::showHeadMenu() {
    if (UI_Menu* menu = UI_Menu::getShared()) menu->setIn(UI_Menu::TAB_MODE, true);
}

bool FrontDoors::isHeadMenuTouchable() {
    UI_Menu* menu = UI_Menu::getShared();
    return menu && menu->isShowing() && menu->isTouchEnable();
}

void FrontDoors::preloadPages(int progress) {
    if (progress == kStepPages) {
        if (UI_SelectLv* page = UI_SelectLv::getShared()) page->prepareLoad();
        if (Pop_HongbaoGet* pop = Pop_HongbaoGet::getShared()) pop->prepareLoad();
    } else if (progress == kStepMenu) {
        if (UI_Menu* menu = UI_Menu::getShared()) menu->prepareLoad();
    }
}

void FrontDoors::showRewardCode(int code) {
    if (Pop_GotShow* pop = Pop_GotShow::getShared()) pop->setIn(code, true);
}

bool FrontDoors::checkHongbao() {
    Pop_HongbaoGet* pop = Pop_HongbaoGet::getShared();
    return pop && pop->checkPopup();
}

}  // namespace Y_Arcade
