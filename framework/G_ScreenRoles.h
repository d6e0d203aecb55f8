// The one table of screen roles: every screen a floor must show or build while the screen itself
// lives on a floor above it (the head menu, the pre-game page, the round popups, the popups of the
// head bar, the plant game's scenes). Each role is filled by the wiring (app/G_Wiring.cpp) with a
// function that gives the screen (its getShared(), or a new scene); tests fill roles with probes.
// G_RoundScreens, FrontScreens and PopRoles are this table under the names their floors know it
// by; a role two of them use (the pre-game page, the pack popup, the more-games popup) is one role.
//
// Asking an empty role gives null and logs once "<name> is not in this build" (until the role is
// filled again). A filled role that gives null has said why itself; the roles of the front end's
// screens and the scenes log it all the same, once, as the front end always did.
//
// Main thread only. The table is process-wide and is not cleared by an engine reset; clear()
// empties it (tests).
#pragma once
#include <functional>

namespace eng {
class Scene;
}

namespace Y_Arcade {

class G_UINode;

class G_ScreenRoles {
public:
    enum ROLE {
        // The head menu's tabs, the pre-game page and the popups of the head bar and the mode list
        // (FrontScreens names these, from 0).
        PAGE_ACHI = 0,
        PAGE_SHOP,
        PAGE_SIGN_IN,
        PAGE_PREPARE,
        POP_SETTING,
        POP_GIFT,
        POP_EVENT,
        POP_VIP,
        POP_HONGBAO_TIP,
        POP_HONGBAO_BUY,
        POP_LUCKY,
        POP_NOTICE,
        POP_ANTI,
        POP_MODE_UNLOCK,
        POP_MORE,
        // The other screens an in-game page opens or leaves to (and the pre-game page).
        POP_PAUSE,
        POP_REVIVE,
        POP_OVER_STATISTICS,
        PAGE_SELECT_LV,
        PAGE_MENU,
        // The shop popup, opened over the pause popup (with the pack and more-games popups).
        POP_SHOP,
        ROLE_CNT
    };

    enum SCENE {
        SCENE_PLANT_ENTRY = 0,   // the plant game from the mode list: its round data reset, its home
        SCENE_PLANT_HOME,        // the plant home
        SCENE_PLANT_BATTLE,      // a new battle
        SCENE_PLANT_UPGRADE,     // the upgrade screen
        SCENE_CNT
    };

    static void set(ROLE id, std::function<G_UINode*()> build);
    // The screen, built on first use by its role; null when the role is empty or the screen cannot
    // be built (logged as above).
    static G_UINode* get(ROLE id);
    static bool isFilled(ROLE id);
    static const char* nameOf(ROLE id);

    static void setScene(SCENE id, std::function<eng::Scene*()> build);
    // A new scene of the role; null when the role is empty or builds none (logged once).
    static eng::Scene* makeScene(SCENE id);
    static bool isFilled(SCENE id);
    static const char* nameOf(SCENE id);
    // Replaces the running scene with a new scene of the role under a 1 s fade; false when the
    // role is empty or builds nothing.
    static bool fadeTo(SCENE id);

    static void clear();
};

}  // namespace Y_Arcade
