// Where a snake round leaves to through the round screens' roles: a virus stage back to the level
// selection at its virus list (index 1), the other modes to the pre-game page (index 0), the menu
// exit to the head menu (index 0). Probe screens stand behind the roles.
#include <gtest/gtest.h>

#include "SnakePageEnv.h"
#include "framework/ScreenTestEnv.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_RoundScreens;
using screens_test::ProbeScreen;

class SnakeExitsTest : public snakepage::SnakePageEnv {
protected:
    ProbeScreen* probe(G_RoundScreens::SCREEN_ID id) {
        ProbeScreen* screen = ProbeScreen::build("ui28hongbaoScene.csb", false);
        EXPECT_NE(screen, nullptr);
        G_RoundScreens::set(id, [screen] { return screen; });
        return screen;
    }
};

TEST_F(SnakeExitsTest, EachExitEntersItsScreenAtItsIndex) {
    ProbeScreen* levels = probe(G_RoundScreens::PAGE_SELECT_LV);
    ProbeScreen* prepare = probe(G_RoundScreens::PAGE_PREPARE);
    ProbeScreen* menu = probe(G_RoundScreens::PAGE_MENU);
    ASSERT_TRUE(levels && prepare && menu);
    struct Case {
        int mode, state;
        ProbeScreen* screen;
        int index;
    };
    for (const Case& c : {Case{1, G_GameRun::RUN_RESULT_DONE, levels, 1}, Case{1, G_GameRun::RUN_EXIT_ENTRY, levels, 1},
                          Case{0, G_GameRun::RUN_RESULT_DONE, prepare, 0}, Case{2, G_GameRun::RUN_EXIT_ENTRY, prepare, 0},
                          Case{1, G_GameRun::RUN_EXIT_MENU, menu, 0}, Case{3, G_GameRun::RUN_EXIT_MENU, menu, 0}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " state " + std::to_string(c.state));
        for (ProbeScreen* s : {levels, prepare, menu})
            if (s->isShowing()) s->setOut(false);
        ASSERT_NE(enter(c.mode), nullptr);
        closePops();   // the virus tutorial of a first virus entry
        frames(3);
        const int before[3] = {levels->enterStarts, prepare->enterStarts, menu->enterStarts};
        run->m_runState = c.state;
        frames(fronttest::kClipSteps + 3);
        EXPECT_FALSE(page->isShowing());
        EXPECT_EQ(levels->enterStarts - before[0], c.screen == levels ? 1 : 0);
        EXPECT_EQ(prepare->enterStarts - before[1], c.screen == prepare ? 1 : 0);
        EXPECT_EQ(menu->enterStarts - before[2], c.screen == menu ? 1 : 0);
        EXPECT_EQ(c.screen->getShowIndex(), c.index);
    }
}

}  // namespace
