#include "frontend/pages/FrontScreens.h"

#include "eng/Log.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {

struct Role {
    std::function<G_UINode*()> build;
    bool missingLogged = false;
};

// Built on first use: the wiring fills the roles from a static initialiser of another file, which
// may run before this file's own.
struct Roles {
    Role screens[FrontScreens::SCREEN_CNT];
    std::function<eng::Scene*()> plantHome;
    bool plantHomeLogged = false;
};

Roles& roles() {
    static Roles s_roles;
    return s_roles;
}

const char* const kNames[FrontScreens::SCREEN_CNT] = {
    "UI_Achi",   "UI_Shop",        "UI_SignIn",      "UI_Prepare", "Pop_Setting",
    "Pop_Gift",  "Pop_Event",      "Pop_Vip",        "Pop_HongbaoTip", "Pop_HongbaoBuy",
    "Pop_Lucky", "Pop_Notice",     "Pop_Anti",       "Pop_ModeUnlock", "Pop_More",
};

bool valid(FrontScreens::SCREEN_ID id) { return id >= 0 && id < FrontScreens::SCREEN_CNT; }

void logMissing(bool& logged, const char* name) {
    if (logged) return;
    logged = true;
    eng::log("%s is not in this build", name);
}

}  // namespace

void FrontScreens::set(SCREEN_ID id, std::function<G_UINode*()> build) {
    if (!valid(id)) return;
    roles().screens[id] = Role{std::move(build)};
}

G_UINode* FrontScreens::get(SCREEN_ID id) {
    if (!valid(id)) return nullptr;
    Role& role = roles().screens[id];
    G_UINode* screen = role.build ? role.build() : nullptr;
    if (!screen) logMissing(role.missingLogged, kNames[id]);
    return screen;
}

const char* FrontScreens::nameOf(SCREEN_ID id) { return valid(id) ? kNames[id] : ""; }

void FrontScreens::setPlantHome(std::function<eng::Scene*()> build) {
    roles().plantHome = std::move(build);
    roles().plantHomeLogged = false;
}

eng::Scene* FrontScreens::makePlantHome() {
    Roles& all = roles();
    eng::Scene* scene = all.plantHome ? all.plantHome() : nullptr;
    if (!scene) logMissing(all.plantHomeLogged, "HomeScene");
    return scene;
}

void FrontScreens::clear() {
    roles() = Roles{};
}

}  // namespace Y_Arcade
