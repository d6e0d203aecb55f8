// The one table of screen roles: the round pages' names reach the same roles, an empty role is
// reported once until it is filled again, a filled role that gives nothing is reported only where
// the front end's screens are, and the scene roles build and fade to new scenes.
#include "framework/G_ScreenRoles.h"

#include <gtest/gtest.h>

#include <string>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_RoundScreens.h"
#include "framework/ScreenTestEnv.h"

namespace {

using Y_Arcade::G_RoundScreens;
using Y_Arcade::G_ScreenRoles;
using Y_Arcade::G_UINode;

int said(const std::string& line) {
    int n = 0;
    for (const std::string& l : eng::logLines()) n += l == line;
    return n;
}

class ScreenRolesTest : public screens_test::ScreenEnv {
protected:
    void SetUp() override {
        ScreenEnv::SetUp();
        G_ScreenRoles::clear();
    }
    void TearDown() override {
        G_ScreenRoles::clear();
        ScreenEnv::TearDown();
    }
};

TEST_F(ScreenRolesTest, TheRoundPagesNamesReachTheSameRoles) {
    screens_test::ProbeScreen* screen = screens_test::ProbeScreen::build("ui28hongbaoScene.csb", false);
    ASSERT_NE(screen, nullptr);
    G_ScreenRoles::set(G_ScreenRoles::PAGE_PREPARE, [screen] { return screen; });
    EXPECT_EQ(G_RoundScreens::get(G_RoundScreens::PAGE_PREPARE), screen);
    G_RoundScreens::set(G_RoundScreens::POP_PAUSE, [screen] { return screen; });
    EXPECT_EQ(G_ScreenRoles::get(G_ScreenRoles::POP_PAUSE), screen);
    EXPECT_STREQ(G_RoundScreens::nameOf(G_RoundScreens::POP_OVER_STATISTICS), "Pop_OverStatistics");
    EXPECT_TRUE(G_RoundScreens::show(G_RoundScreens::PAGE_PREPARE, 2));
    EXPECT_EQ(screen->getShowIndex(), 2);
    G_ScreenRoles::clear();
    EXPECT_FALSE(G_ScreenRoles::isFilled(G_ScreenRoles::PAGE_PREPARE));
    EXPECT_FALSE(G_ScreenRoles::isFilled(G_ScreenRoles::POP_PAUSE));
}

TEST_F(ScreenRolesTest, WhatIsReportedOfARoleThatGivesNoScreen) {
    const struct Case {
        G_ScreenRoles::ROLE role;
        const char* line;
        bool nullReported;   // a filled role that gives null is reported too
    } cases[] = {
        {G_ScreenRoles::POP_PAUSE, "Pop_Pause is not in this build", false},
        {G_ScreenRoles::PAGE_MENU, "UI_Menu is not in this build", false},
        {G_ScreenRoles::POP_SHOP, "Pop_Shop is not in this build", false},
        {G_ScreenRoles::PAGE_PREPARE, "UI_Prepare is not in this build", true},
        {G_ScreenRoles::POP_GIFT, "Pop_Gift is not in this build", true},
        {G_ScreenRoles::POP_MODE_UNLOCK, "Pop_ModeUnlock is not in this build", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        eng::clearLog();
        // Empty: reported once, again once after it was emptied again.
        EXPECT_EQ(G_ScreenRoles::get(c.role), nullptr);
        EXPECT_EQ(G_ScreenRoles::get(c.role), nullptr);
        EXPECT_EQ(said(c.line), 1);
        G_ScreenRoles::set(c.role, nullptr);
        EXPECT_EQ(G_ScreenRoles::get(c.role), nullptr);
        EXPECT_EQ(said(c.line), 2);
        // Filled, giving null: asked each time, reported at most once.
        int asked = 0;
        G_ScreenRoles::set(c.role, [&asked]() -> G_UINode* {
            ++asked;
            return nullptr;
        });
        EXPECT_EQ(G_ScreenRoles::get(c.role), nullptr);
        EXPECT_EQ(G_ScreenRoles::get(c.role), nullptr);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(said(c.line), c.nullReported ? 3 : 2);
    }
}

TEST_F(ScreenRolesTest, SceneRolesBuildNewScenesAndFadeToThem) {
    eng::Scene* running = eng::Director::instance()->runningScene();
    ASSERT_NE(running, nullptr);
    // Empty: nothing is built or replaced, reported once.
    EXPECT_EQ(G_ScreenRoles::makeScene(G_ScreenRoles::SCENE_PLANT_BATTLE), nullptr);
    EXPECT_FALSE(G_ScreenRoles::fadeTo(G_ScreenRoles::SCENE_PLANT_BATTLE));
    EXPECT_EQ(said("GameScene is not in this build"), 1);
    eng::host::step();
    EXPECT_EQ(eng::Director::instance()->runningScene(), running);

    int built = 0;
    eng::Scene* last = nullptr;
    G_ScreenRoles::setScene(G_ScreenRoles::SCENE_PLANT_BATTLE, [&]() -> eng::Scene* {
        ++built;
        return last = eng::Scene::create();
    });
    EXPECT_TRUE(G_ScreenRoles::fadeTo(G_ScreenRoles::SCENE_PLANT_BATTLE));
    EXPECT_EQ(built, 1);
    eng::host::step();
    EXPECT_EQ(eng::Director::instance()->runningScene(), last);   // it runs under the fade
    // Each ask builds a new scene.
    eng::Scene* first = last;
    EXPECT_NE(G_ScreenRoles::makeScene(G_ScreenRoles::SCENE_PLANT_BATTLE), first);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(said("GameScene is not in this build"), 1);
}

}  // namespace
