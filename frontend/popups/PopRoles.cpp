#include "frontend/popups/PopRoles.h"

#include "eng/Log.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {

struct Role {
    std::function<G_UINode*()> build;
    bool missingLogged = false;
};

Role g_popRoles[PopRoles::ROLE_CNT];
const char* const kPopNames[PopRoles::ROLE_CNT] = {"Pop_Gift", "Pop_Shop", "Pop_More"};

bool validRole(PopRoles::ROLE id) { return id >= 0 && id < PopRoles::ROLE_CNT; }

}  // namespace

void PopRoles::set(ROLE id, std::function<G_UINode*()> build) {
    if (validRole(id)) g_popRoles[id] = Role{std::move(build)};
}

G_UINode* PopRoles::get(ROLE id) {
    if (!validRole(id)) return nullptr;
    Role& role = g_popRoles[id];
    if (role.build) return role.build();   // a role that gives null reports it itself
    if (!role.missingLogged) {
        role.missingLogged = true;
        eng::log("%s is not in this build", kPopNames[id]);
    }
    return nullptr;
}

const char* PopRoles::nameOf(ROLE id) { return validRole(id) ? kPopNames[id] : ""; }

void PopRoles::clear() {
    for (Role& role : g_popRoles) role = Role{};
}

}  // namespace Y_Arcade
