// The wiring in a program of the app floor: at start-up it has filled every door the framework
// declares, so the cover reaches the head menu, the plant game loads and rounds can be asked for,
// and every screen role, so each page and popup a screen opens exists.
#include "app/G_Wiring.h"

#include <gtest/gtest.h>

#include "framework/G_RoundScreens.h"
#include "framework/G_Doors.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/PopupTestEnv.h"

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

// Every screen role the pages and the in-game pages reach through is filled in the app, and each
// builds its screen: nothing is left "not in this build".
class WiringRolesTest : public fronttest::FrontEnv {};

TEST_F(WiringRolesTest, EveryScreenRoleBuildsItsScreen) {
    using namespace Y_Arcade;
    for (int i = 0; i < FrontScreens::SCREEN_CNT; ++i) {
        const auto id = static_cast<FrontScreens::SCREEN_ID>(i);
        EXPECT_NE(FrontScreens::get(id), nullptr) << FrontScreens::nameOf(id);
    }
    for (int i = 0; i < PopRoles::ROLE_CNT; ++i) {
        const auto id = static_cast<PopRoles::ROLE>(i);
        EXPECT_NE(PopRoles::get(id), nullptr) << PopRoles::nameOf(id);
    }
    for (int i = 0; i < G_RoundScreens::SCREEN_CNT; ++i) {
        const auto id = static_cast<G_RoundScreens::SCREEN_ID>(i);
        EXPECT_NE(G_RoundScreens::get(id), nullptr) << G_RoundScreens::nameOf(id);
    }
    EXPECT_NE(FrontScreens::makePlantHome(), nullptr);
    for (const std::string& line : eng::logLines()) EXPECT_EQ(line.find("is not in this build"), std::string::npos) << line;
}
