// The round start over the rounds' door: which stage it takes (the record's last one, a given one,
// a chosen level), what it clears, counts and sends, the hand-over from the shown page to the
// in-game page, and the refusals (no page in the build, the plant game, a mode outside 0-17).
#include "framework/G_RoundStart.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreenTestEnv.h"
#include "eng/Log.h"
#include "framework/G_Doors.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"

using namespace Y_Arcade;
using screens_test::fixture;
using screens_test::ProbeScreen;
using screens_test::ScreenEnv;

namespace {

int logCount(const std::string& needle) {
    int n = 0;
    for (const std::string& line : eng::logLines()) n += line.find(needle) != std::string::npos;
    return n;
}

class RoundStartTest : public ScreenEnv {
protected:
    void SetUp() override {
        ScreenEnv::SetUp();
        game = ProbeScreen::build(fixture("screen_noanim.csb"), false);
        shown = ProbeScreen::build(fixture("screen_noanim.csb"), false);
        ASSERT_TRUE(game && shown);
        shown->setIn(0, false);
        G_Doors::get().gamePage = [this](int mode) -> G_UINode* { return mode == 9 ? nullptr : game; };
        G_GD::getShared()->getMode()->setStage(6, 7);
        run = G_GameRun::getShared();
        run->m_runState = G_GameRun::RUN_OVER_WIN;
        run->m_resultScore = 55;
    }
    int plays() const { return G_GD::getShared()->getBase()->m_playTimes[0]; }

    ProbeScreen* game = nullptr;
    ProbeScreen* shown = nullptr;
    G_GameRun* run = nullptr;
};

TEST_F(RoundStartTest, StartsAtTheRightStageClearsTheRoundCountsAPlayAndHandsOver) {
    struct Case {
        int mode, stage;
        int wantStage;
    } cases[] = {
        {6, -1, 7},    // the pre-game page's start: the record's last stage
        {6, 3, 3},     // a given stage replaces it
        {1, 4, 4},     // a level mode with a level: the level selection's choice
        {5, -1, 0},    // a level mode without one: as the pre-game page
        {17, -1, 0},   // no record: stage 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const int before = plays();
        const int events = logCount("firebaseEvents");
        run->m_runState = G_GameRun::RUN_OVER_WIN;
        if (!shown->isShowing()) shown->setIn(0, false);
        EXPECT_EQ(G_RoundStart::start(c.mode, c.stage), G_Doors::START_OK);
        EXPECT_EQ(run->m_modeIdx, c.mode);
        EXPECT_EQ(run->m_stageIdx, c.wantStage);
        EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
        EXPECT_EQ(run->m_resultScore, 0);
        EXPECT_EQ(plays(), before + 1);
        EXPECT_EQ(logCount("firebaseEvents"), events + 1);   // the round-start event
        // Without clips the hand-over is immediate: the shown page is out, the game page shown.
        EXPECT_FALSE(shown->isShowing());
        EXPECT_TRUE(game->isReady());
        game->setOut(false);
    }
}

TEST_F(RoundStartTest, RefusalsChangeNoCountAndKeepThePageShown) {
    struct Case {
        int mode;
        int result;
        const char* logged;
    } cases[] = {
        {9, G_Doors::START_NO_PAGE, "round start: mode 9 has no in-game page in this build"},
        {14, G_Doors::START_REFUSED, "round start: mode 14 does not start this way"},
        {18, G_Doors::START_REFUSED, "round start: mode 18 does not start this way"},
        {-1, G_Doors::START_REFUSED, "round start: mode -1 does not start this way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const int before = plays();
        EXPECT_EQ(G_RoundStart::start(c.mode, -1), c.result);
        EXPECT_EQ(logCount(c.logged), 1);
        EXPECT_EQ(plays(), before);
        EXPECT_TRUE(shown->isReady());
        EXPECT_FALSE(game->isShowing());
    }
    G_Doors::clear();   // the null door: no page for any mode
    EXPECT_EQ(G_RoundStart::start(6, -1), G_Doors::START_NO_PAGE);
}

}  // namespace
