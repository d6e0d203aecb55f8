// The screens the head menu and the mode list open (the other tab pages, the pre-game page, the
// popups of the head bar and the plant game's home scene): the one table of screen roles
// (G_ScreenRoles) under the front end's names, its roles 0 to SCREEN_CNT - 1. The wiring fills
// them at start-up with each screen's getShared(), page tests with probes. Asking an empty role (a
// test that left it empty) gives null and logs once "<name> is not in this build", so the caller
// skips the step that would show it; so does a role whose screen cannot be built.
//
// Main thread only.
#pragma once
#include <functional>

#include "framework/G_ScreenRoles.h"

namespace Y_Arcade {

class FrontScreens : public G_ScreenRoles {
public:
    // PAGE_ACHI (head menu tab 1), PAGE_SHOP (tab 2), PAGE_SIGN_IN (tab 3), PAGE_PREPARE (the
    // pre-game page), POP_SETTING, POP_GIFT, POP_EVENT (online-time rewards), POP_VIP,
    // POP_HONGBAO_TIP, POP_HONGBAO_BUY, POP_LUCKY, POP_NOTICE, POP_ANTI, POP_MODE_UNLOCK, POP_MORE.
    using SCREEN_ID = ROLE;
    static constexpr SCREEN_ID SCREEN_CNT = static_cast<SCREEN_ID>(POP_MORE + 1);

    // The plant game's entry from the mode list (the scene role SCENE_PLANT_ENTRY): resets the
    // plant game's round data and builds and initialises its home scene; null when it cannot
    // (logged once when the role is empty).
    static void setPlantHome(std::function<eng::Scene*()> build) { setScene(SCENE_PLANT_ENTRY, std::move(build)); }
    static eng::Scene* makePlantHome() { return makeScene(SCENE_PLANT_ENTRY); }
};

}  // namespace Y_Arcade
