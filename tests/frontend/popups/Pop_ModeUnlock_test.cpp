// The mode unlock popup of modes 0, 3 and 2: its buttons and picture by code and ad-offer switch,
// the unlock for 500 gold (refused when short), the unlock ad that closes at once and unlocks only
// on its earned answer, the road to the virus levels, the close; an unlock read back from the file.
#include "frontend/popups/Pop_ModeUnlock.h"

#include <gtest/gtest.h>

#include "eng/ui/Button.h"
#include "framework/G_Doors.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopupTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {
G_GDBase* base() { return G_GD::getShared()->getBase(); }
G_GDMode* modes() { return G_GD::getShared()->getMode(); }
}  // namespace

class ModeUnlockTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        base()->reset();
        modes()->reset();
        for (int m : {0, 2, 3}) modes()->m_locked[m] = 1;
        G_Doors::get().goVirusLevels = [this] { ++virusRoads; };
        G_Doors::get().modesChanged = [this] { ++redraws; };
    }
    void TearDown() override {
        G_Doors::clear();
        FrontEnv::TearDown();
    }
    Pop_ModeUnlock* show(int code, bool adOffer) {
        run->m_adOffer = adOffer;
        return enterFully<Pop_ModeUnlock>(code);
    }
    static void tap(Pop_ModeUnlock* pop, int i) { tapWidget(pop->getButton(i)); }
    G_GameRun* run = G_GameRun::getShared();
    int virusRoads = 0;
    int redraws = 0;
};

TEST_F(ModeUnlockTest, EachCodeShowsItsPictureAndTheOfferOfTheSwitch) {
    for (int code = 0; code < 3; ++code) {
        for (bool adOffer : {true, false}) {
            SCOPED_TRACE(code * 10 + adOffer);
            Pop_ModeUnlock* pop = show(code, adOffer);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(pop->getPicture(k)->isVisible(), k == code);
            EXPECT_EQ(pop->getButton(2)->isVisible(), adOffer);
            EXPECT_EQ(pop->getButton(3)->isVisible(), !adOffer);
        }
    }
    EXPECT_EQ(Pop_ModeUnlock::modeOf(0), 0);
    EXPECT_EQ(Pop_ModeUnlock::modeOf(1), 3);
    EXPECT_EQ(Pop_ModeUnlock::modeOf(2), 2);
}

TEST_F(ModeUnlockTest, GoldUnlocksEachModeOnceAndAShortPurseChangesNothing) {
    const int modeOfCode[] = {0, 3, 2};
    for (int code = 0; code < 3; ++code) {
        SCOPED_TRACE(code);
        const int m = modeOfCode[code];
        base()->m_money[G_GDBase::MONEY_GOLD] = 499;
        Pop_ModeUnlock* pop = show(code, false);
        tap(pop, 3);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 499);
        EXPECT_TRUE(modes()->isLocked(m));
        EXPECT_TRUE(pop->isReady());   // stays open

        base()->m_money[G_GDBase::MONEY_GOLD] = 700;
        const int before = redraws;
        tap(pop, 3);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 200);
        EXPECT_FALSE(modes()->isLocked(m));
        EXPECT_EQ(redraws, before + 1);
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
        // Shown again for the mode now open, the gold button takes nothing.
        pop = show(code, false);
        tap(pop, 3);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 200);
    }
    // Read back from the saved file: all three stay open, the other modes as they were.
    modes()->reset();
    for (int m = 0; m < 4; ++m) modes()->m_locked[m] = 1;
    ASSERT_FALSE(modes()->load());
    for (int m : {0, 2, 3}) EXPECT_FALSE(modes()->isLocked(m)) << m;
}

TEST_F(ModeUnlockTest, TheAdClosesAtOnceAndUnlocksOnlyOnItsEarnedAnswer) {
    Pop_ModeUnlock* pop = show(2, true);
    tap(pop, 2);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
    EXPECT_EQ(run->m_buyType, ADS_MODE_UNLOCK);
    EXPECT_EQ(run->m_buyValue, 2);
    sms_playAdsResult(0);   // not earned
    eng::host::step();
    EXPECT_TRUE(modes()->isLocked(2));
    eng::host::step(kClipSteps);

    pop = show(2, true);
    tap(pop, 2);
    sms_playAdsResult(ADS_MODE_UNLOCK);
    eng::host::step();
    EXPECT_FALSE(modes()->isLocked(2));
    EXPECT_TRUE(modes()->isLocked(0));
    EXPECT_TRUE(modes()->isLocked(3));
    run->setBuyOver();   // the mode list's part
    eng::host::step(kClipSteps);

    // A refused request (another one outstanding) still closes the popup and unlocks nothing.
    run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 3);
    pop = show(1, true);
    pop->doTouchAction_btn(2);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
    EXPECT_EQ(run->m_buyType, ADS_GOLD);
    EXPECT_TRUE(modes()->isLocked(3));
}

TEST_F(ModeUnlockTest, VirusLevelsAndCloseLeaveTheModeLocked) {
    Pop_ModeUnlock* pop = show(0, false);
    tap(pop, 1);
    EXPECT_EQ(virusRoads, 1);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
    EXPECT_TRUE(modes()->isLocked(0));
    eng::host::step(kClipSteps);

    eng::jni::clearCalls();
    pop = show(1, false);
    tap(pop, 0);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
    const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->args, (std::vector<jint>{10002, 2, 0, 0, 0, 0}));
    EXPECT_EQ(virusRoads, 1);
    EXPECT_TRUE(modes()->isLocked(3));
}
