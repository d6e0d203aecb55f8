// The wiring in a program of the app floor: at start-up it has filled every door the framework
// declares, so the cover reaches the head menu, the plant game loads and rounds can be asked for.
#include "app/G_Wiring.h"

#include <gtest/gtest.h>

#include "framework/G_Doors.h"

namespace {

using Y_Arcade::G_Doors;

TEST(WiringTest, EveryDoorIsFilledAtStartUp) {
    const G_Doors& d = G_Doors::get();
    EXPECT_TRUE(d.showHeadMenu && d.isHeadMenuTouchable && d.preloadPages && d.showRewardCode && d.checkHongbao);
    EXPECT_TRUE(d.gamePage && d.startRound);
    EXPECT_TRUE(d.preloadPlantMusic && d.preloadPlantEffects && d.loadPlantData);
    Y_Arcade::G_Wiring::install();   // idempotent
    EXPECT_TRUE(G_Doors::get().startRound);
}

}  // namespace
