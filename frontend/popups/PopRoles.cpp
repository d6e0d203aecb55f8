/*
 * Translates popup role ids into slots of the G_ScreenRoles table, using the id as an index into
 * kRoles. An id out of range is ignored by set, and gives null from get and an empty name from
 * nameOf.
 */
#include "frontend/popups/PopRoles.h"

#include "framework/G_ScreenRoles.h"

namespace Y_Arcade {

namespace {
constexpr G_ScreenRoles::ROLE kRoles[PopRoles::ROLE_CNT] = {G_ScreenRoles::POP_GIFT, G_ScreenRoles::POP_SHOP,
                                                            G_ScreenRoles::POP_MORE};

bool valid(int id) { return id >= 0 && id < PopRoles::ROLE_CNT; }
}  // namespace

void PopRoles::set(ROLE id, std::function<G_UINode*()> build) {
    if (valid(id)) G_ScreenRoles::set(kRoles[id], std::move(build));
}

G_UINode* PopRoles::get(ROLE id) { return valid(id) ? G_ScreenRoles::get(kRoles[id]) : nullptr; }

const char* PopRoles::nameOf(ROLE id) { return valid(id) ? G_ScreenRoles::nameOf(kRoles[id]) : ""; }

void PopRoles::clear() {
    // Only the slots listed in kRoles are emptied; other screen roles stay filled.
    for (G_ScreenRoles::ROLE role : kRoles) G_ScreenRoles::set(role, nullptr);
}

}  // namespace Y_Arcade
