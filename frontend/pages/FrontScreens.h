// The screens the head menu and the mode list open (the other tab pages, the pre-game page, the
// popups of the head bar and the plant game's home scene): the front end's names for its part of
// the one table of screen roles (G_ScreenRoles), which the wiring fills at start-up with each
// screen's getShared() and page tests fill with probes. Asking an empty role (a test that left it
// empty) gives null and logs once "<name> is not in this build", so the caller skips the step
// that would show it; so does a role whose screen cannot be built.
//
// Main thread only. set() and clear() change the table's roles (the wiring, tests).
#pragma once
#include <functional>

namespace eng {
class Scene;
}

namespace Y_Arcade {

class G_UINode;

class FrontScreens {
public:
    enum SCREEN_ID {
        PAGE_ACHI = 0,       // head menu tab 1
        PAGE_SHOP,           // tab 2
        PAGE_SIGN_IN,        // tab 3
        PAGE_PREPARE,        // the pre-game page
        POP_SETTING,
        POP_GIFT,
        POP_EVENT,           // online-time rewards
        POP_VIP,
        POP_HONGBAO_TIP,
        POP_HONGBAO_BUY,
        POP_LUCKY,
        POP_NOTICE,
        POP_ANTI,
        POP_MODE_UNLOCK,
        POP_MORE,
        SCREEN_CNT
    };

    static void set(SCREEN_ID id, std::function<G_UINode*()> build);
    // The screen, built on first use by its role; null (logged once) when the role is empty or the
    // screen cannot be built.
    static G_UINode* get(SCREEN_ID id);
    static const char* nameOf(SCREEN_ID id);

    // The plant game's entry from the mode list: resets the plant game's round data and builds and
    // initialises its home scene; null when it cannot (logged once when the role is empty).
    static void setPlantHome(std::function<eng::Scene*()> build);
    static eng::Scene* makePlantHome();

    static void clear();
};

}  // namespace Y_Arcade
