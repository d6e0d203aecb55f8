// The wiring in a program of the app floor: nothing is filled before install() runs (no static
// initialiser wires anything), install() fills every door the lower floors declare and every screen
// role, each role builds its screen, and the page of each mode is the one its game has.
#include "app/G_Wiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/pages/UI_GCar.h"
#include "arena/pages/UI_GSnake.h"
#include "arena/pages/UI_GSword.h"
#include "casual/pages/UI_GDifferences.h"
#include "casual/pages/UI_GFruit.h"
#include "casual/pages/UI_GKnife.h"
#include "casual/pages/UI_GPair.h"
#include "framework/G_Doors.h"
#include "framework/G_ScreenRoles.h"
#include "frontend/popups/PopupTestEnv.h"

namespace {

using Y_Arcade::G_Doors;
using Y_Arcade::G_ScreenRoles;

std::vector<std::string> doorsFilled(bool filled) {
    std::vector<std::string> names;
    G_Doors::get().forEach([&](const char* name, bool isFilled) {
        if (isFilled == filled) names.push_back(name);
    });
    return names;
}

std::vector<std::string> rolesFilled(bool filled) {
    std::vector<std::string> names;
    for (int i = 0; i < G_ScreenRoles::ROLE_CNT; ++i) {
        const auto id = static_cast<G_ScreenRoles::ROLE>(i);
        if (G_ScreenRoles::isFilled(id) == filled) names.push_back(G_ScreenRoles::nameOf(id));
    }
    for (int i = 0; i < G_ScreenRoles::SCENE_CNT; ++i) {
        const auto id = static_cast<G_ScreenRoles::SCENE>(i);
        if (G_ScreenRoles::isFilled(id) == filled) names.push_back(G_ScreenRoles::nameOf(id));
    }
    return names;
}

TEST(WiringTest, NothingIsFilledBeforeTheInstallAndEverythingAfterIt) {
    EXPECT_EQ(doorsFilled(true), std::vector<std::string>{});
    EXPECT_EQ(rolesFilled(true), std::vector<std::string>{});
    Y_Arcade::G_Wiring::install();
    EXPECT_EQ(doorsFilled(false), std::vector<std::string>{});
    EXPECT_EQ(rolesFilled(false), std::vector<std::string>{});
    Y_Arcade::G_Wiring::install();   // again: the same doors
    EXPECT_EQ(doorsFilled(false), std::vector<std::string>{});
}

}  // namespace

// Every screen role the pages and the in-game pages reach through is filled in the app, and each
// builds its screen: nothing is left "not in this build".
class WiringRolesTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        Y_Arcade::G_Wiring::install();
    }
};

TEST_F(WiringRolesTest, EveryScreenRoleBuildsItsScreen) {
    for (int i = 0; i < G_ScreenRoles::ROLE_CNT; ++i) {
        const auto id = static_cast<G_ScreenRoles::ROLE>(i);
        EXPECT_NE(G_ScreenRoles::get(id), nullptr) << G_ScreenRoles::nameOf(id);
    }
    EXPECT_NE(G_ScreenRoles::makeScene(G_ScreenRoles::SCENE_PLANT_ENTRY), nullptr);
    for (const std::string& line : eng::logLines()) EXPECT_EQ(line.find("is not in this build"), std::string::npos) << line;
}

TEST_F(WiringRolesTest, EachModeHasThePageOfItsGame) {
    using namespace Y_Arcade;
    const G_UINode* snake = UI_GSnake::getShared();
    const G_UINode* fruit = UI_GFruit::getShared();
    const G_UINode* pair = UI_GPair::getShared();
    const G_UINode* expected[] = {snake, snake, snake, snake, UI_GSword::getShared(), fruit, fruit, fruit, fruit,
                                  UI_GKnife::getShared(), pair, pair, UI_GCar::getShared(),
                                  UI_GDifferences::getShared(), nullptr, nullptr, nullptr, snake};
    for (int mode = 0; mode < 18; ++mode) EXPECT_EQ(G_Wiring::gamePage(mode), expected[mode]) << "mode " << mode;
    for (int mode : {-1, 18}) EXPECT_EQ(G_Wiring::gamePage(mode), nullptr) << "mode " << mode;
    EXPECT_EQ(G_Doors::get().gamePage(5), fruit);
}
