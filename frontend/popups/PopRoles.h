// The popups that the round popups open over themselves: the pack popup (from the revive offer),
// the shop popup and the more-games popup (from the pause popup). They lie on the floors above the
// round popups, so each is a role of the one table of screen roles (G_ScreenRoles, under the
// names the popups use: POP_GIFT, POP_SHOP, POP_MORE), filled by the wiring with the popup's
// getShared(); the pack and more-games roles are the front end's own. Asking an empty role (a test
// that left it empty) gives null and logs once "<name> is not in this build"; a null popup (also
// from a filled role) makes the caller skip the step that would show it.
//
// Main thread only.
#pragma once
#include "framework/G_ScreenRoles.h"

namespace Y_Arcade {

class PopRoles : public G_ScreenRoles {};

}  // namespace Y_Arcade
