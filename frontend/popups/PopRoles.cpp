#include "frontend/popups/PopRoles.h"

#include "eng/Log.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {

struct Role {
    std::function<G_UINode*()> build;
    bool missingLogged = false;
};

// Built on first use: the wiring fills the roles from a static initialiser of its own, which may
// run before this file's own statics are initialised.
Role* popRoles() {
    static Role s_roles[PopRoles::ROLE_CNT];
    return s_roles;
}
const char* const kPopNames[PopRoles::ROLE_CNT] = {"Pop_Gift", "Pop_Shop", "Pop_More"};

bool validRole(PopRoles::ROLE id) { return id >= 0 && id < PopRoles::ROLE_CNT; }

}  // namespace

void PopRoles::set(ROLE id, std::function<G_UINode*()> build) {
    if (validRole(id)) popRoles()[id] = Role{std::move(build)};
}

G_UINode* PopRoles::get(ROLE id) {
    if (!validRole(id)) return nullptr;
    Role& role = popRoles()[id];
    if (role.build) return role.build();   // a role that gives null reports it itself
    if (!role.missingLogged) {
        role.missingLogged = true;
        eng::log("%s is not in this build", kPopNames[id]);
    }
    return nullptr;
}

const char* PopRoles::nameOf(ROLE id) { return validRole(id) ? kPopNames[id] : ""; }

void PopRoles::clear() {
    for (int i = 0; i < ROLE_CNT; ++i) popRoles()[i] = Role{};
}

}  // namespace Y_Arcade
