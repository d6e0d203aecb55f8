#include "frontend/pages/FrontScreens.h"

#include "eng/Log.h"
#include "framework/G_ScreenRoles.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {

const char* const kNames[FrontScreens::SCREEN_CNT] = {
    "UI_Achi",   "UI_Shop",        "UI_SignIn",      "UI_Prepare", "Pop_Setting",
    "Pop_Gift",  "Pop_Event",      "Pop_Vip",        "Pop_HongbaoTip", "Pop_HongbaoBuy",
    "Pop_Lucky", "Pop_Notice",     "Pop_Anti",       "Pop_ModeUnlock", "Pop_More",
};

// Built on first use: the wiring fills the roles from a static initialiser of another file, which
// may run before this file's own. A screen that cannot be built is reported as missing too.
struct Roles {
    G_ScreenRoles<FrontScreens::SCREEN_CNT> screens{kNames, true};
    std::function<eng::Scene*()> plantHome;
    bool plantHomeLogged = false;
};

Roles& roles() {
    static Roles s_roles;
    return s_roles;
}

}  // namespace

void FrontScreens::set(SCREEN_ID id, std::function<G_UINode*()> build) { roles().screens.set(id, std::move(build)); }

G_UINode* FrontScreens::get(SCREEN_ID id) { return roles().screens.get(id); }

const char* FrontScreens::nameOf(SCREEN_ID id) { return roles().screens.nameOf(id); }

void FrontScreens::setPlantHome(std::function<eng::Scene*()> build) {
    roles().plantHome = std::move(build);
    roles().plantHomeLogged = false;
}

eng::Scene* FrontScreens::makePlantHome() {
    Roles& all = roles();
    eng::Scene* scene = all.plantHome ? all.plantHome() : nullptr;
    if (!scene && !all.plantHomeLogged) {
        all.plantHomeLogged = true;
        eng::log("HomeScene is not in this build");
    }
    return scene;
}

void FrontScreens::clear() {
    Roles& all = roles();
    all.screens.clear();
    all.plantHome = nullptr;
    all.plantHomeLogged = false;
}

}  // namespace Y_Arcade
