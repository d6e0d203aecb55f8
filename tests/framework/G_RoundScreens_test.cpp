// The round screens' roles: an empty role is reported once (until it is filled again), a filled
// role that gives no screen has said why itself and adds no line, and show() enters the role's
// screen at the index asked.
#include <gtest/gtest.h>

#include <string>

#include "framework/G_RoundScreens.h"
#include "eng/Log.h"
#include "framework/ScreenTestEnv.h"

namespace {

using Y_Arcade::G_RoundScreens;

int said(const std::string& line) {
    int n = 0;
    for (const std::string& l : eng::logLines()) n += l.find(line) != std::string::npos;
    return n;
}

class RoundScreensTest : public screens_test::ScreenEnv {
protected:
    void SetUp() override {
        ScreenEnv::SetUp();
        G_RoundScreens::clear();
    }
    void TearDown() override {
        G_RoundScreens::clear();
        ScreenEnv::TearDown();
    }
};

TEST_F(RoundScreensTest, AnEmptyRoleIsReportedOnceAndAFilledOneThatGivesNothingIsNot) {
    EXPECT_EQ(G_RoundScreens::get(G_RoundScreens::PAGE_MENU), nullptr);
    EXPECT_FALSE(G_RoundScreens::show(G_RoundScreens::PAGE_MENU, 0));
    EXPECT_EQ(said("UI_Menu is not in this build"), 1);
    // Emptied again: reported again, once.
    G_RoundScreens::set(G_RoundScreens::PAGE_MENU, nullptr);
    EXPECT_EQ(G_RoundScreens::get(G_RoundScreens::PAGE_MENU), nullptr);
    EXPECT_EQ(G_RoundScreens::get(G_RoundScreens::PAGE_MENU), nullptr);
    EXPECT_EQ(said("UI_Menu is not in this build"), 2);
    int asked = 0;
    G_RoundScreens::set(G_RoundScreens::PAGE_SELECT_LV, [&asked]() -> Y_Arcade::G_UINode* {
        ++asked;
        return nullptr;
    });
    EXPECT_FALSE(G_RoundScreens::show(G_RoundScreens::PAGE_SELECT_LV, 0));
    EXPECT_EQ(G_RoundScreens::get(G_RoundScreens::PAGE_SELECT_LV), nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(said("UI_SelectLv is not in this build"), 0);
}

TEST_F(RoundScreensTest, ShowEntersTheRolesScreenAtTheIndexAsked) {
    screens_test::ProbeScreen* screen = screens_test::ProbeScreen::build("ui28hongbaoScene.csb", false);
    ASSERT_NE(screen, nullptr);
    G_RoundScreens::set(G_RoundScreens::PAGE_SELECT_LV, [screen] { return screen; });
    EXPECT_TRUE(G_RoundScreens::show(G_RoundScreens::PAGE_SELECT_LV, 2));
    EXPECT_EQ(screen->enterStarts, 1);
    EXPECT_EQ(screen->getShowIndex(), 2);
    EXPECT_EQ(said("is not in this build"), 0);
}

}  // namespace
