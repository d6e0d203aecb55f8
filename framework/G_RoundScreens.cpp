#include "framework/G_RoundScreens.h"

#include "eng/Log.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {
struct Role {
    std::function<G_UINode*()> build;
    bool warned = false;
};
// Built on first use: the wiring fills the roles from a static initialiser of its own.
Role* roles() {
    static Role s_roles[G_RoundScreens::SCREEN_CNT];
    return s_roles;
}
const char* const kNames[G_RoundScreens::SCREEN_CNT] = {"Pop_Pause", "Pop_Revive", "Pop_OverStatistics",
                                                        "UI_SelectLv", "UI_Menu", "UI_Prepare"};
}  // namespace

void G_RoundScreens::set(SCREEN_ID id, std::function<G_UINode*()> build) {
    if (id < 0 || id >= SCREEN_CNT) return;
    roles()[id].build = std::move(build);
    roles()[id].warned = false;
}

G_UINode* G_RoundScreens::get(SCREEN_ID id) {
    if (id < 0 || id >= SCREEN_CNT) return nullptr;
    Role& role = roles()[id];
    if (role.build) return role.build();   // a role that gives null has logged why itself
    if (!role.warned) {
        role.warned = true;
        eng::log("%s is not in this build", kNames[id]);
    }
    return nullptr;
}

bool G_RoundScreens::show(SCREEN_ID id, int index) {
    G_UINode* screen = get(id);
    if (screen) screen->setIn(index, true);
    return screen != nullptr;
}

const char* G_RoundScreens::nameOf(SCREEN_ID id) { return (id >= 0 && id < SCREEN_CNT) ? kNames[id] : ""; }

void G_RoundScreens::clear() {
    for (int i = 0; i < SCREEN_CNT; ++i) roles()[i] = Role();
}

}  // namespace Y_Arcade
