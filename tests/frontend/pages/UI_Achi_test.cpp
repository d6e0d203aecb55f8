// The achievements page: its rows from the table, filtered by tab and ordered claimable, running,
// claimed; a claim paid once with its coins flying under the touch stop; the doubled claim paid
// only on the earned answer of its own ad; the go-to of a row; the mode-unlock ad consumed here.
#include "frontend/pages/UI_Achi.h"

#include <gtest/gtest.h>

#include <vector>

#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "framework/SdkNatives.h"
#include "framework/data/AchiData.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "frontend/pages/AchiPanel.h"
#include "frontend/pages/PageTestEnv.h"
#include "frontend/pages/UI_Menu.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

G_GDAchi* achi() { return G_GD::getShared()->getAchi(); }
int gold() { return G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD); }
const AchiData* row(int id) { return static_cast<const AchiData*>(G_GC::getShared()->get(G_GC::CFG_ACHI, id)); }
void complete(int id) { achi()->setValue(id, row(id)->target, false); }

}  // namespace

class AchiTest : public fronttest::PageEnv {
protected:
    void SetUp() override {
        PageEnv::SetUp();
        achi()->reset();
        G_GD::getShared()->getBase()->reset();
        run->m_adOffer = true;
    }
    static UI_Achi* enter() { return enterFully<UI_Achi>(0); }
    // Scrolls the list so that row id is in view.
    static void bringIntoView(UI_Achi* page, int id) {
        page->getList()->setInnerContainerPosition(eng::Vec2{0, 200 - page->getRow(id)->getPositionY()});
    }
    static void landCoins(UI_Achi* page) {
        for (int i = 0; i < 100 && page->getCoinLayer()->getChildrenCount() > 0; ++i) eng::host::step();
        eng::host::step();
    }
    void answerAd(int result) {
        sms_playAdsResult(result);
        eng::host::step();
    }
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(AchiTest, RowsOfTheTabInClaimableRunningClaimedOrder) {
    complete(5);
    complete(2);
    complete(45);
    complete(7);
    achi()->doFinished(7, 1.0f);
    achi()->setValue(12, 3, false);   // running, part-way
    UI_Achi* page = enter();
    ASSERT_EQ(page->getRowCnt(), ACHI_CNT);
    EXPECT_FLOAT_EQ(page->m_rowSize.height, 100);
    EXPECT_FALSE(page->getList()->isScrollBarEnabled());
    struct Case {
        int tab;
        int group;   // -1 all
    };
    for (const Case& c : {Case{0, -1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}}) {
        SCOPED_TRACE(c.tab);
        if (c.tab > 0) {
            tapWidget(page->getTab(c.tab));
        }
        EXPECT_EQ(page->getShowIndex(), c.tab);
        for (int k = 0; k < UI_Achi::kTabCnt; ++k) EXPECT_EQ(page->getTab(k)->isEnabled(), k != c.tab);
        std::vector<int> claimable, running, claimed;
        for (int id = 0; id < ACHI_CNT; ++id) {
            if (c.group >= 0 && row(id)->group != c.group) continue;
            (id == 7 ? claimed : (id == 2 || id == 5 || id == 45) ? claimable : running).push_back(id);
        }
        std::vector<int> expected = claimable;
        expected.insert(expected.end(), running.begin(), running.end());
        expected.insert(expected.end(), claimed.begin(), claimed.end());
        EXPECT_EQ(page->shownOrder(), expected);
        EXPECT_FLOAT_EQ(page->getList()->requestedInnerSize().height, 100.0f * float(expected.size()));
        if (!expected.empty()) {
            EXPECT_FLOAT_EQ(page->getRow(expected[0])->getPositionY(), 100.0f * float(expected.size()));
        }
    }
    // The buttons of each state.
    auto shown = [&](int id) {
        std::vector<bool> out;
        for (int b = 0; b < AchiPanel::kButtonCnt; ++b) out.push_back(page->getRow(id)->getButton(b)->isVisible());
        return out;
    };
    EXPECT_EQ(shown(5), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(shown(12), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(shown(7), (std::vector<bool>{false, false, false, false, true}));
    // Every entry starts again on tab 0.
    EXPECT_EQ(enter()->getShowIndex(), 0);
}

TEST_F(AchiTest, AClaimPaysOnceAndFliesTenCoinsUnderTheTouchStop) {
    complete(3);
    UI_Achi* page = enter();
    bringIntoView(page, 3);
    const int before = gold();
    tapWidget(page->getRow(3)->getButton(1));
    EXPECT_EQ(gold(), before + 75);
    EXPECT_TRUE(achi()->isClaimed(3));
    EXPECT_EQ(page->getCoinLayer()->getChildrenCount(), 10);
    EXPECT_EQ(page->m_coinsFlying, 1);
    EXPECT_TRUE(page->getTouchStop()->isVisible());
    EXPECT_TRUE(page->getRow(3)->getButton(4)->isVisible());   // refreshed: the claimed mark
    landCoins(page);
    EXPECT_EQ(page->m_coinsFlying, 0);
    EXPECT_FALSE(page->getTouchStop()->isVisible());
    // A second claim, the hidden claim button and a claim of a running row pay nothing, fly nothing.
    page->doTouchPanel(3, 1);
    page->doTouchPanel(3, 2);
    page->doTouchPanel(4, 1);
    EXPECT_EQ(gold(), before + 75);
    EXPECT_EQ(page->getCoinLayer()->getChildrenCount(), 0);
    EXPECT_FALSE(achi()->isClaimed(4));
    // An achievement that pays no gold is only marked.
    complete(46);
    page->doTouchPanel(46, 1);
    EXPECT_TRUE(achi()->isClaimed(46));
    EXPECT_EQ(gold(), before + 75);
}

TEST_F(AchiTest, TheDoubledClaimPaysOnlyOnItsEarnedAnswerOnce) {
    complete(4);
    complete(5);
    UI_Achi* page = enter();
    const int before = gold();
    page->doTouchPanel(4, 0);
    EXPECT_EQ(fronttest::countCalls("playAds_reward"), 1);
    EXPECT_EQ(run->m_buyType, ADS_CHEST);
    EXPECT_EQ(run->m_buyValue, 4);
    answerAd(0);   // not earned
    EXPECT_EQ(gold(), before);
    EXPECT_FALSE(achi()->isClaimed(4));

    page->doTouchPanel(4, 0);
    answerAd(ADS_CHEST);
    EXPECT_EQ(gold(), before + 400);   // twice 200
    EXPECT_EQ(page->getCoinLayer()->getChildrenCount(), 20);
    EXPECT_EQ(run->m_buyState, 0);     // consumed
    landCoins(page);
    answerAd(ADS_CHEST);               // a repeated answer
    page->doTouchPanel(4, 0);          // the row is claimed: no ad is asked
    EXPECT_EQ(fronttest::countCalls("playAds_reward"), 2);
    EXPECT_EQ(gold(), before + 400);

    // An earned answer for a row claimed meanwhile is consumed without pay.
    page->doTouchPanel(5, 0);
    achi()->doFinished(5, 1.0f);
    const int afterPlain = gold();
    answerAd(ADS_CHEST);
    EXPECT_EQ(gold(), afterPlain);
    EXPECT_EQ(run->m_buyState, 0);
    // A running row asks no ad.
    page->doTouchPanel(6, 0);
    EXPECT_EQ(fronttest::countCalls("playAds_reward"), 3);
}

TEST_F(AchiTest, EarnedAdsOfOtherIdsAreLeftAndTheModeUnlockAdIsConsumed) {
    UI_Achi* page = enter();
    run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 3);
    answerAd(ADS_GOLD);
    EXPECT_TRUE(run->isBuySucc_ad());   // the shop's
    run->setBuyOver();
    // A go-to of a locked mode asks the unlock ad while ad offers are on; its answer unlocks the mode
    // and this page consumes it, so later requests are not refused.
    G_GD::getShared()->getMode()->m_locked[4] = 1;
    page->doGoto(24);   // "|4|"
    EXPECT_EQ(run->m_buyType, ADS_MODE_UNLOCK);
    answerAd(ADS_MODE_UNLOCK);
    EXPECT_FALSE(G_GD::getShared()->getMode()->isLocked(4));
    EXPECT_FALSE(run->isBuySucc_ad());
    EXPECT_EQ(run->m_buyState, 0);
}

TEST_F(AchiTest, GoToOpensTheLowestMatchingModeOrTheModeList) {
    UI_Achi* page = enter();
    for (int m : {0, 2, 3}) G_GD::getShared()->getMode()->m_locked[m] = 1;
    struct Case {
        int id;
        int mode;   // the mode action run, -1 none
        bool unlockPopup;
    };
    const Case cases[] = {
        {9, 3, true},    // "|17||3|": mode 3 before 17
        {6, 2, true},    // "|2||3|"
        {0, 1, false},   // "|1|" is not found inside "|11|" and the other way round
        {33, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        resetProbes();
        run->m_modeIdx = -1;
        page->doGoto(c.id);
        EXPECT_EQ(run->m_modeIdx, c.mode);
        EXPECT_EQ(probe(FrontScreens::POP_MODE_UNLOCK)->enterStarts, c.unlockPopup ? 1 : 0);
    }
    // "-": the head menu goes back to the mode list.
    UI_Menu* menu = UI_Menu::getShared();
    menu->setIn(1, true);
    eng::host::step(kClipSteps * 3);
    ASSERT_EQ(menu->getShowIndex(), 1);
    page->doGoto(36);
    EXPECT_EQ(menu->getShowIndex(), 0);
}
