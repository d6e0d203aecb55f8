/*
 * Looks a screen up by role and makes it enter when there is one.
 */
#include "framework/G_RoundScreens.h"

#include "framework/G_UINode.h"

namespace Y_Arcade {

bool G_RoundScreens::show(SCREEN_ID id, int index) {
    G_UINode* screen = get(id);
    if (screen) screen->setIn(index, true);
    return screen != nullptr;
}

}  // namespace Y_Arcade
