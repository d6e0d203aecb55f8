#include "framework/G_RoundScreens.h"

#include "framework/G_ScreenRoles.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {
constexpr G_ScreenRoles::ROLE kRoles[G_RoundScreens::SCREEN_CNT] = {
    G_ScreenRoles::POP_PAUSE,      G_ScreenRoles::POP_REVIVE, G_ScreenRoles::POP_OVER_STATISTICS,
    G_ScreenRoles::PAGE_SELECT_LV, G_ScreenRoles::PAGE_MENU,  G_ScreenRoles::PAGE_PREPARE};

bool valid(int id) { return id >= 0 && id < G_RoundScreens::SCREEN_CNT; }
}  // namespace

void G_RoundScreens::set(SCREEN_ID id, std::function<G_UINode*()> build) {
    if (valid(id)) G_ScreenRoles::set(kRoles[id], std::move(build));
}

G_UINode* G_RoundScreens::get(SCREEN_ID id) { return valid(id) ? G_ScreenRoles::get(kRoles[id]) : nullptr; }

bool G_RoundScreens::show(SCREEN_ID id, int index) {
    G_UINode* screen = get(id);
    if (screen) screen->setIn(index, true);
    return screen != nullptr;
}

const char* G_RoundScreens::nameOf(SCREEN_ID id) { return valid(id) ? G_ScreenRoles::nameOf(kRoles[id]) : ""; }

void G_RoundScreens::clear() {
    for (G_ScreenRoles::ROLE role : kRoles) G_ScreenRoles::set(role, nullptr);
}

}  // namespace Y_Arcade
