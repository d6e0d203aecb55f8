// The popups that the round popups open over themselves: the pack popup (from the revive offer),
// the shop popup and the more-games popup (from the pause popup). They lie on the floors above the
// round popups, so each is a role of the one table of screen roles (G_ScreenRoles), filled by the
// wiring with the popup's getShared(); the pack and more-games roles are the front end's own.
// Asking an empty role (a test that left it empty) gives null and logs once "<name> is not in this
// build"; a null popup (also from a filled role) makes the caller skip the step that would show it.
//
// Main thread only. set() and clear() change the table's roles (the wiring, tests).
#pragma once
#include <functional>

namespace Y_Arcade {

class G_UINode;

class PopRoles {
public:
    enum ROLE { POP_GIFT = 0, POP_SHOP, POP_MORE, ROLE_CNT };

    static void set(ROLE id, std::function<G_UINode*()> build);
    static G_UINode* get(ROLE id);
    static const char* nameOf(ROLE id);
    static void clear();
};

}  // namespace Y_Arcade
