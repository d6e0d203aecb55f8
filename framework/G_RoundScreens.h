// The one door of every in-game page to the screens it opens or leaves to: the round popups
// (pause, revive, statistics) and the pages a round leaves to (the level selection, the head
// menu, the pre-game page). Those screens live on floors above the in-game pages, so each is a
// role of the one table of screen roles (G_ScreenRoles, under the names the in-game pages use),
// filled by the wiring with the screen's getShared(); the popups go through the same door, so a
// test can stand probes in for them. An empty role is a screen this build does not have: get()
// gives null and logs once "<name> is not in this build", and the page skips the step that would
// show it. A filled role that gives null (a screen that cannot be built) has said why itself: it
// is skipped as well.
//
// Main thread only.
#pragma once
#include "framework/G_ScreenRoles.h"

namespace Y_Arcade {

class G_RoundScreens : public G_ScreenRoles {
public:
    // POP_PAUSE, POP_REVIVE, POP_OVER_STATISTICS, PAGE_SELECT_LV, PAGE_MENU, PAGE_PREPARE.
    using SCREEN_ID = ROLE;

    // The screen enters at index (setIn(index, true)); false when there is none.
    static bool show(SCREEN_ID id, int index);
};

}  // namespace Y_Arcade
