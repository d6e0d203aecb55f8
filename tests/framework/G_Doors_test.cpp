// The doors in a program of the framework floor alone: nothing above fills them, so every role is
// the null door, and clear() brings a filled door back to it.
#include "framework/G_Doors.h"

#include <gtest/gtest.h>

namespace {

using Y_Arcade::G_Doors;

bool allEmpty(const G_Doors& d) {
    return !d.showHeadMenu && !d.isHeadMenuTouchable && !d.preloadPages && !d.showRewardCode && !d.checkHongbao &&
           !d.gamePage && !d.startRound && !d.preloadPlantMusic && !d.preloadPlantEffects && !d.loadPlantData;
}

TEST(DoorsTest, TheFrameworkAloneHasTheNullDoorAndClearRestoresIt) {
    EXPECT_TRUE(allEmpty(G_Doors::get()));
    G_Doors::get().showHeadMenu = [] {};
    G_Doors::get().startRound = [](int, int) { return 0; };
    EXPECT_FALSE(allEmpty(G_Doors::get()));
    G_Doors::clear();
    EXPECT_TRUE(allEmpty(G_Doors::get()));
}

}  // namespace
