#include "framework/G_RoundScreens.h"

#include "framework/G_ScreenRoles.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {
const char* const kNames[G_RoundScreens::SCREEN_CNT] = {"Pop_Pause", "Pop_Revive", "Pop_OverStatistics",
                                                        "UI_SelectLv", "UI_Menu", "UI_Prepare"};
G_ScreenRoles<G_RoundScreens::SCREEN_CNT>& roles() {
    static G_ScreenRoles<G_RoundScreens::SCREEN_CNT> s_roles(kNames, false);
    return s_roles;
}
}  // namespace

void G_RoundScreens::set(SCREEN_ID id, std::function<G_UINode*()> build) { roles().set(id, std::move(build)); }

G_UINode* G_RoundScreens::get(SCREEN_ID id) { return roles().get(id); }

bool G_RoundScreens::show(SCREEN_ID id, int index) {
    G_UINode* screen = get(id);
    if (screen) screen->setIn(index, true);
    return screen != nullptr;
}

const char* G_RoundScreens::nameOf(SCREEN_ID id) { return roles().nameOf(id); }

void G_RoundScreens::clear() { roles().clear(); }

}  // namespace Y_Arcade
