// The screens an in-game page opens or leaves to: the round popups (pause, revive, statistics)
// and the pages a round leaves to (the level selection, the head menu, the pre-game page). They
// live on the floors beside and above the in-game pages, so each is a role filled at start-up by
// the wiring with the screen's getShared(). An empty role is a screen this build does not have:
// get() gives null and logs once "<name> is not in this build", and the page skips the step that
// would show it.
//
// Main thread only. The roles are process-wide; clear() empties them (tests).
#pragma once
#include <functional>

namespace Y_Arcade {

class G_UINode;

class G_RoundScreens {
public:
    enum SCREEN_ID {
        POP_PAUSE = 0,
        POP_REVIVE,
        POP_OVER_STATISTICS,
        PAGE_SELECT_LV,
        PAGE_MENU,
        PAGE_PREPARE,
        SCREEN_CNT
    };

    static void set(SCREEN_ID id, std::function<G_UINode*()> build);
    // The screen, built on first use by its role; null (logged once) when the role is empty or
    // the screen cannot be built.
    static G_UINode* get(SCREEN_ID id);
    static const char* nameOf(SCREEN_ID id);
    static void clear();
};

}  // namespace Y_Arcade
