/*
 * Keeps one builder function per screen role and per scene role, and runs it whenever the role is
 * asked for. Nothing built is stored here, so handing out the same screen twice is up to the
 * builder. Calls that take an id check its range first and answer null, false or an empty name
 * outside it. Filling a role replaces its whole slot, so its missing line can be logged again.
 */
#include "framework/G_ScreenRoles.h"

#include "eng/Director.h"
#include "eng/FadeTransition.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {

struct RoleInfo {
    const char* name;
    bool logNull;   // a filled role that gives null is logged too
};

// Indexed by ROLE, so the rows must keep the enum's order; a row left out at the end would have a
// null name.
const RoleInfo kRoles[G_ScreenRoles::ROLE_CNT] = {
    {"UI_Achi", true},       {"UI_Shop", true},           {"UI_SignIn", true},          {"UI_Prepare", true},
    {"Pop_Setting", true},   {"Pop_Gift", true},          {"Pop_Event", true},          {"Pop_Vip", true},
    {"Pop_HongbaoTip", true}, {"Pop_HongbaoBuy", true},   {"Pop_Lucky", true},          {"Pop_Notice", true},
    {"Pop_Anti", true},      {"Pop_ModeUnlock", true},    {"Pop_More", true},           {"Pop_Pause", false},
    {"Pop_Revive", false},   {"Pop_OverStatistics", false}, {"UI_SelectLv", false},     {"UI_Menu", false},
    {"Pop_Shop", false},
};

// The first two roles share a name, so a log line does not tell them apart.
const char* const kSceneNames[G_ScreenRoles::SCENE_CNT] = {"HomeScene", "HomeScene", "GameScene", "UpgradeScene"};

constexpr double kFadeSeconds = 1;

template <class T>
struct Role {
    std::function<T*()> build;
    bool missingLogged = false;
};

struct Table {
    Role<G_UINode> screens[G_ScreenRoles::ROLE_CNT];
    Role<eng::Scene> scenes[G_ScreenRoles::SCENE_CNT];
};

Table& table() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static Table s_table;
    return s_table;
}

// The role's product; logs once when it has none (an empty role always, a null one when asked).
template <class T>
T* build(Role<T>& role, const char* name, bool logNull) {
    T* made = role.build ? role.build() : nullptr;
    if (!made && (!role.build || logNull) && !role.missingLogged) {
        role.missingLogged = true;
        eng::log("%s is not in this build", name);
    }
    return made;
}

bool valid(int id, int count) { return id >= 0 && id < count; }

}  // namespace

void G_ScreenRoles::set(ROLE id, std::function<G_UINode*()> build) {
    if (valid(id, ROLE_CNT)) table().screens[id] = Role<G_UINode>{std::move(build)};
}

G_UINode* G_ScreenRoles::get(ROLE id) {
    if (!valid(id, ROLE_CNT)) return nullptr;
    return build(table().screens[id], kRoles[id].name, kRoles[id].logNull);
}

bool G_ScreenRoles::isFilled(ROLE id) { return valid(id, ROLE_CNT) && table().screens[id].build; }

const char* G_ScreenRoles::nameOf(ROLE id) { return valid(id, ROLE_CNT) ? kRoles[id].name : ""; }

void G_ScreenRoles::setScene(SCENE id, std::function<eng::Scene*()> build) {
    if (valid(id, SCENE_CNT)) table().scenes[id] = Role<eng::Scene>{std::move(build)};
}

eng::Scene* G_ScreenRoles::makeScene(SCENE id) {
    if (!valid(id, SCENE_CNT)) return nullptr;
    return build(table().scenes[id], kSceneNames[id], true);
}

bool G_ScreenRoles::isFilled(SCENE id) { return valid(id, SCENE_CNT) && table().scenes[id].build; }

const char* G_ScreenRoles::nameOf(SCENE id) { return valid(id, SCENE_CNT) ? kSceneNames[id] : ""; }

bool G_ScreenRoles::fadeTo(SCENE id) {
    eng::Scene* next = makeScene(id);
    // The running scene is replaced only once the next one exists, so a failed build leaves it in
    // place.
    if (!next) return false;
    eng::Director::instance()->replaceScene(eng::FadeTransition::create(kFadeSeconds, next));
    return true;
}

// Drops the builders and the logged flags together.
void G_ScreenRoles::clear() { table() = Table{}; }

}  // namespace Y_Arcade
