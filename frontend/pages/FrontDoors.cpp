/*
 * Forwards calls from the framework and popups to the front end's shared pages, checking each page
 * pointer before use. Calls that go through getShared may build the page, while those through
 * peekShared act only on a page that already exists.
 */
#include "frontend/pages/FrontDoors.h"

#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_Mode.h"
#include "frontend/pages/UI_SelectLv.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_HongbaoGet.h"

namespace Y_Arcade {

namespace {
constexpr int kStepPages = 40;
constexpr int kStepMenu = 90;
}  // namespace

void FrontDoors::refreshModes() {
    // peekShared keeps a redraw request from building the list just to refresh it.
    if (UI_Mode* list = UI_Mode::peekShared()) list->refreshModeShow();
}

void FrontDoors::prepareFromLevels() {
    if (UI_SelectLv* page = UI_SelectLv::peekShared()) page->doTouchAction_btn(UI_SelectLv::BTN_PREPARE);
}

void FrontDoors::goVirusLevels() {
    // Captures nothing and looks the page up when it runs, so the level selection is not fetched
    // until then.
    auto show = [] {
        if (UI_SelectLv* page = UI_SelectLv::getShared()) page->setIn(UI_SelectLv::LV_VIRUS, true);
    };
    // With a menu, the step is handed to setOut; without one it runs at once, so the level
    // selection is still requested.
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
    // The match is exact: a caller that jumps from 39 to 41 skips this step, and the pages are
    // then not prepared here.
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
    // Without a popup the answer is false, as when checkPopup declines.
    return pop && pop->checkPopup();
}

}  // namespace Y_Arcade
