/*
 * Maps the front end's screen ids to the shared role table and passes builders and requests
 * through to it. Builders are registered with set and setPlantHome before get or makePlantHome
 * asks for a screen, and clear empties the same entries again. No screen is stored here.
 */
#include "frontend/pages/FrontScreens.h"

#include "framework/G_ScreenRoles.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {

// Indexed by screen id, so the order matters: id 3 gives PAGE_PREPARE. An entry left out would not
// stop the build, since the array's tail would be filled with role 0.
constexpr G_ScreenRoles::ROLE kRoles[FrontScreens::SCREEN_CNT] = {
    G_ScreenRoles::PAGE_ACHI,       G_ScreenRoles::PAGE_SHOP,       G_ScreenRoles::PAGE_SIGN_IN,
    G_ScreenRoles::PAGE_PREPARE,    G_ScreenRoles::POP_SETTING,     G_ScreenRoles::POP_GIFT,
    G_ScreenRoles::POP_EVENT,       G_ScreenRoles::POP_VIP,         G_ScreenRoles::POP_HONGBAO_TIP,
    G_ScreenRoles::POP_HONGBAO_BUY, G_ScreenRoles::POP_LUCKY,       G_ScreenRoles::POP_NOTICE,
    G_ScreenRoles::POP_ANTI,        G_ScreenRoles::POP_MODE_UNLOCK, G_ScreenRoles::POP_MORE,
};

// Keeps an id outside 0 to SCREEN_CNT - 1 from indexing past kRoles.
bool valid(int id) { return id >= 0 && id < FrontScreens::SCREEN_CNT; }

}  // namespace

void FrontScreens::set(SCREEN_ID id, std::function<G_UINode*()> build) {
    if (valid(id)) G_ScreenRoles::set(kRoles[id], std::move(build));
}

G_UINode* FrontScreens::get(SCREEN_ID id) { return valid(id) ? G_ScreenRoles::get(kRoles[id]) : nullptr; }

const char* FrontScreens::nameOf(SCREEN_ID id) { return valid(id) ? G_ScreenRoles::nameOf(kRoles[id]) : ""; }

void FrontScreens::setPlantHome(std::function<eng::Scene*()> build) {
    G_ScreenRoles::setScene(G_ScreenRoles::SCENE_PLANT_ENTRY, std::move(build));
}

eng::Scene* FrontScreens::makePlantHome() { return G_ScreenRoles::makeScene(G_ScreenRoles::SCENE_PLANT_ENTRY); }

void FrontScreens::clear() {
    // Only the roles listed in kRoles are emptied, and the plant scene is reset separately because
    // it is a scene role.
    for (G_ScreenRoles::ROLE role : kRoles) G_ScreenRoles::set(role, nullptr);
    setPlantHome(nullptr);
}

}  // namespace Y_Arcade
