#include "frontend/popups/PopRoles.h"

#include "framework/G_ScreenRoles.h"

namespace Y_Arcade {

namespace {
const char* const kPopNames[PopRoles::ROLE_CNT] = {"Pop_Gift", "Pop_Shop", "Pop_More"};
G_ScreenRoles<PopRoles::ROLE_CNT>& roles() {
    static G_ScreenRoles<PopRoles::ROLE_CNT> s_roles(kPopNames, false);
    return s_roles;
}
}  // namespace

void PopRoles::set(ROLE id, std::function<G_UINode*()> build) { roles().set(id, std::move(build)); }

G_UINode* PopRoles::get(ROLE id) { return roles().get(id); }

const char* PopRoles::nameOf(ROLE id) { return roles().nameOf(id); }

void PopRoles::clear() { roles().clear(); }

}  // namespace Y_Arcade
