// The level reward popup and the level-cleared popup: the picture of each reward code, the road
// from one to the other, the mode reward's road to the pre-game door, the next level through the
// round door once the exit has ended, and the native ad.
#include "frontend/popups/Pop_LvRwd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Doors.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_LvNext.h"
#include "frontend/popups/PopupTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

G_GDMode* modes() { return G_GD::getShared()->getMode(); }

// The last native-ad request: 1 shown, 0 hidden, -1 none.
int lastNative() {
    const eng::jni::Call* c = fronttest::lastCall("playAds_native");
    return c && !c->args.empty() ? c->args[0] : -1;
}

}  // namespace

class LvRwdTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        G_GC::getShared()->unload();   // the tables as shipped, 30 level rows each
        G_GC::getShared()->load();
        G_Doors::get().startRound = [this](int mode, int stage) {
            starts.emplace_back(mode, stage);
            return int(G_Doors::START_OK);
        };
        G_Doors::get().prepareFromLevels = [this] { ++prepares; };
    }
    void TearDown() override {
        G_Doors::clear();
        FrontEnv::TearDown();
    }
    Pop_LvRwd* show(int code) {
        Pop_LvRwd* pop = Pop_LvRwd::getShared();
        EXPECT_NE(pop, nullptr);
        pop->setIn(code, true);
        eng::host::step(kClipSteps);
        EXPECT_TRUE(pop->isReady());
        return pop;
    }
    // Picture visibility as a string: figure group, then pictures 201-203 ("1000" = the figure).
    static std::string pictures(eng::Node* group, eng::Node* const* pics) {
        std::string out(1, group && group->isVisible() ? '1' : '0');
        for (int i = 0; i < 3; ++i) out += pics[i] && pics[i]->isVisible() ? '1' : '0';
        return out;
    }
    // A tap on a button as the player makes it (taken in the next frame).
    static void tap(eng::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        const eng::Vec2 at = b->getWorldPosition();
        eng::host::tap(1, at.x, at.y);
        eng::host::step();
    }
    std::vector<std::pair<int, int>> starts;
    int prepares = 0;
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(LvRwdTest, EachCodeShowsItsPictureInBothPopups) {
    struct Case {
        int code;
        int kind, value;
        const char* pictures;
        int figureAni;   // -1: not asked
        const char* amount;
    };
    const Case cases[] = {
        {150, 0, 150, "1000", 0, "x150"},
        {0x10000 + 20, 1, 20, "1000", 1, "x20"},
        {0x20000 + 0, 2, 0, "0100", -1, nullptr},
        {0x20000 + 1, 2, 1, "0010", -1, nullptr},
        {0x20000 + 2, 2, 2, "0001", -1, nullptr},
        {0x20000 + 5, 2, 5, "0000", -1, nullptr},   // a mode index past the list: no picture
        {65535, 0, 65535, "1000", 0, "x65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Pop_LvRwd* pop = show(c.code);
        EXPECT_EQ(pop->getRwdKind(), c.kind);
        EXPECT_EQ(pop->getRwdValue(), c.value);
        eng::Node* pics[3] = {pop->getPicture(0), pop->getPicture(1), pop->getPicture(2)};
        EXPECT_EQ(pictures(pop->getRewardGroup(), pics), c.pictures);
        EXPECT_TRUE(pop->getMainPanel()->isVisible());
        EXPECT_FALSE(pop->getSecondPanel()->isVisible());
        if (c.figureAni >= 0) { EXPECT_EQ(pop->getFigure()->animation()->currentIndex(), c.figureAni); }
        if (c.amount) { EXPECT_EQ(pop->getAmountText()->getString(), c.amount); }
        EXPECT_EQ(lastNative(), 1);   // shown once the entry has ended

        // Close: analytics, exit, then the level-cleared popup with the same code.
        eng::jni::clearCalls();
        pop->doTouchAction_btn(0);
        EXPECT_EQ(fronttest::countCalls("firebaseEvents"), 1);
        eng::host::step(kClipSteps + 1);
        EXPECT_FALSE(pop->isShowing());
        Pop_LvNext* next = Pop_LvNext::peekShared();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isShowing());
        EXPECT_EQ(next->getShowIndex(), c.code);
        eng::Node* nextPics[3] = {next->getPicture(0), next->getPicture(1), next->getPicture(2)};
        EXPECT_EQ(pictures(next->getFigure(), nextPics), c.pictures);
        if (c.figureAni >= 0) { EXPECT_EQ(next->getFigure()->animation()->currentIndex(), c.figureAni); }
        if (c.amount) { EXPECT_EQ(next->getAmountText()->getString(), c.amount); }
        next->setOut(false);
        EXPECT_EQ(lastNative(), 0);   // the level-cleared popup hides the ad as it leaves
    }
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(prepares, 0);
}

TEST_F(LvRwdTest, TheSecondButtonGoesToTheUnlockedModeOrOnlyCloses) {
    struct Case {
        int code;
        int mode;      // current mode after the tap
        int prepares;  // the pre-game door asked
    };
    const Case cases[] = {
        {0x20000 + 0, 0, 1}, {0x20000 + 1, 3, 1}, {0x20000 + 2, 2, 1},
        {0x20000 + 3, 1, 0}, {150, 1, 0}, {0x10000 + 20, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        run->m_modeIdx = 1;
        prepares = 0;
        Pop_LvRwd* pop = show(c.code);
        eng::jni::clearCalls();
        pop->doTouchAction_btn(1);
        EXPECT_EQ(run->m_modeIdx, c.mode);
        EXPECT_EQ(prepares, c.prepares);
        EXPECT_EQ(fronttest::countCalls("firebaseEvents"), 0);
        eng::host::step(kClipSteps + 1);
        EXPECT_FALSE(pop->isShowing());
        EXPECT_TRUE(!Pop_LvNext::peekShared() || !Pop_LvNext::peekShared()->isShowing());   // none follows
        EXPECT_EQ(lastNative(), -1);   // the ad is left as it is
    }
    // The empty door only closes.
    G_Doors::get().prepareFromLevels = nullptr;
    Pop_LvRwd* pop = show(0x20001);
    pop->doTouchAction_btn(1);
    eng::host::step(kClipSteps + 1);
    EXPECT_FALSE(pop->isShowing());
    EXPECT_EQ(run->m_modeIdx, 3);
}

TEST_F(LvRwdTest, TheNextLevelIsTheFirstNotClearedWhileTheTableHasIt) {
    struct Case {
        int mode, best;
        int next;
    };
    const Case cases[] = {
        {1, 4, 4}, {5, 0, 0}, {13, 29, 29},
        {1, 30, -1}, {5, 30, -1}, {13, 30, -1},   // after the last level: no next level
        {9, 250, 250},                            // another mode: any stage below 1,000,000
        {17, 0, -1},                              // a mode without a record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " best " + std::to_string(c.best));
        run->m_modeIdx = c.mode;
        if (G_GDMode::hasRecord(c.mode)) modes()->m_values[c.mode][G_GDMode::VALUE_STAGE_BEST] = c.best;
        Pop_LvNext* next = Pop_LvNext::getShared();
        next->setIn(150, true);
        eng::host::step(kClipSteps);
        EXPECT_EQ(next->getNextLv(), c.next);
        EXPECT_EQ(next->getButton(1)->isVisible(), c.next >= 0);
        next->setOut(false);
    }
}

TEST_F(LvRwdTest, TheNextLevelStartsThroughTheRoundDoorOnceTheExitHasEnded) {
    run->m_modeIdx = 5;
    modes()->m_values[5][G_GDMode::VALUE_STAGE_BEST] = 7;
    Pop_LvNext* next = Pop_LvNext::getShared();
    next->setIn(150, true);
    eng::host::step(kClipSteps);
    tap(next->getButton(1));
    tap(next->getButton(1));   // a second tap while it leaves: nothing more
    EXPECT_TRUE(starts.empty());
    eng::host::step(kClipSteps);
    EXPECT_EQ(starts, (std::vector<std::pair<int, int>>{{5, 7}}));

    // Another mode does not start through the door: the run is reset and the stage kept.
    starts.clear();
    run->m_modeIdx = 9;
    run->m_runState = 8;
    modes()->m_values[9][G_GDMode::VALUE_STAGE_BEST] = 3;
    next->setIn(150, true);
    eng::host::step(kClipSteps);
    next->doTouchAction_btn(1);
    eng::host::step(kClipSteps + 1);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(run->m_stageIdx, 3);
    EXPECT_EQ(run->m_runState, 0);

    // Close leaves the player where he was.
    run->m_modeIdx = 5;
    next->setIn(150, true);
    eng::host::step(kClipSteps);
    eng::jni::clearCalls();
    next->doTouchAction_btn(0);
    EXPECT_EQ(fronttest::countCalls("firebaseEvents"), 0);
    eng::host::step(kClipSteps + 1);
    EXPECT_FALSE(next->isShowing());
    EXPECT_TRUE(starts.empty());
}
