// The VIP popup's pages from the VIP table and the saved points (locked and open views, bar and
// texts), the taken marks at level 0, a claim paid once with its reward display, the pages the
// table lacks or whose need is 0, the close; and the level-up notice shown directly: its figures'
// movements, the level raised at most to 5, the VIP popup once it has left, the banner hidden.
#include "frontend/popups/Pop_Vip.h"

#include <gtest/gtest.h>

#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "framework/data/VipData.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_VipUpgrade.h"
#include "frontend/popups/RoundPopupsTestEnv.h"
#include "frontend/popups/VipPageNode.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

// Each test writes points or a level into the saved record, enters the popup through vipShown and
// then reads the page widgets back. The order matters, because pages take their state at entry, so
// a change to the record shows only after another entry. The popups, the record, the run state and
// the VIP table are reached through shared objects, so tests close what they opened and put back
// table rows they changed. Claims go through a tap while the button shows and through a direct
// handler call once it is hidden.
class VipTest : public fronttest::RoundEnv {
protected:
    // A null node counts as not shown, so a false result alone does not prove that the widget
    // exists.
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
    // The placeholder makes a missing text fail its comparison with a readable value instead of
    // crashing the test.
    static std::string text(eng::ui::Text* t) { return t ? t->getString() : "<none>"; }
    Pop_Vip* vipShown() {
        Pop_Vip* pop = Pop_Vip::getShared();
        EXPECT_NE(pop, nullptr);
        // A popup left up is taken out without its clip first, so that setIn is a fresh entry that
        // reads the points again.
        if (pop->isShowing()) pop->setOut(false);
        pop->setIn(0, true);
        frames(kClipSteps);
        EXPECT_TRUE(pop->isReady());
        return pop;
    }
};

TEST_F(VipTest, PagesShowTheirLevelFromTheTableAndThePoints) {
    struct Case { int points; int page; bool open; float percent; const char* prog; const char* gold; };
    // The rows sit around each need: 5 of 5 and 100 of 100 open a page, 99 of 100 does not.
    // Surplus points are capped in bar and text, so 7 points on page 0 read 5/5, while on page 1
    // they read 7/15, about 46.67 percent.
    const Case cases[] = {
        {0, 0, false, 0.0f, "0/5", "100"},     {7, 0, true, 100.0f, "5/5", "100"},
        {7, 1, false, 700.0f / 15, "7/15", "200"}, {5, 0, true, 100.0f, "5/5", "100"},
        {100, 4, true, 100.0f, "100/100", "800"},  {99, 4, false, 99.0f, "99/100", "800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points * 10 + c.page);
        base->m_vipProg = c.points;
        VipPageNode* page = vipShown()->getPage(c.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->isReached(), c.open);
        EXPECT_TRUE(shown(page->getContainer()));
        EXPECT_EQ(shown(page->getLockedView()), !c.open);
        EXPECT_EQ(shown(page->getOpenView()), c.open);
        EXPECT_NEAR(page->getBar()->getPercent(), c.percent, 0.01);
        EXPECT_EQ(text(page->getLockedProgText()), c.prog);
        EXPECT_EQ(text(page->getOpenProgText()), c.prog);
        EXPECT_EQ(text(page->getLockedGoldText()), c.gold);
        EXPECT_EQ(text(page->getOpenGoldText()), c.gold);
        // The diamonds expected are a hundredth of the gold, so 800 gold goes with 8.
        EXPECT_EQ(text(page->getOpenDiamondText()), std::to_string(std::stoi(c.gold) / 100));
    }
    // Points earned while it is up show at the next entry only.
    base->m_vipProg = 0;
    Pop_Vip* pop = vipShown();
    base->m_vipProg = 5;
    frames();
    EXPECT_FALSE(pop->getPage(0)->isReached());
    EXPECT_TRUE(vipShown()->getPage(0)->isReached());
}

TEST_F(VipTest, AtLevelZeroEveryReachedPageShowsTheTakenMark) {
    // Points alone open the pages; the level stays as it was because doVipUpgrade is not called.
    base->m_vipProg = 1000;
    Pop_Vip* pop = vipShown();
    for (int i = 0; i < Pop_Vip::kPageCnt; ++i) {
        SCOPED_TRACE(i);
        VipPageNode* page = pop->getPage(i);
        EXPECT_TRUE(shown(page->getOpenView()));
        EXPECT_FALSE(shown(page->getClaimButton()));
        EXPECT_TRUE(shown(page->getTakenMark()));
        EXPECT_FALSE(shown(page->getPassedMark()));
    }
    const int gold = this->gold();
    // The handler is called directly because the claim button is hidden.
    pop->getPage(0)->doTouchAction_btn();   // nothing to claim
    EXPECT_EQ(this->gold(), gold);
}

TEST_F(VipTest, AClaimPaysOnceHidesItsButtonAndShowsTheReward) {
    base->m_vipProg = 5;
    // The upgrade has to precede the entry, or the page would not offer its claim button.
    ASSERT_TRUE(base->doVipUpgrade());   // level 1, unlocked today, nothing claimed yet
    Pop_Vip* pop = vipShown();
    VipPageNode* page = pop->getPage(0);
    ASSERT_TRUE(shown(page->getClaimButton()));
    const int gold = this->gold(), diamonds = this->diamonds();
    tap(page->getClaimButton());
    EXPECT_EQ(this->gold(), gold + 100);
    EXPECT_EQ(this->diamonds(), diamonds + 1);
    EXPECT_FALSE(shown(page->getClaimButton()));
    EXPECT_TRUE(shown(page->getTakenMark()));
    Pop_GotShow* got = Pop_GotShow::getShared();
    EXPECT_TRUE(got->isShowing());
    EXPECT_EQ(got->getShowIndex(), 0x3000001);
    page->doTouchAction_btn();   // a second release reaching the page pays nothing
    EXPECT_EQ(this->gold(), gold + 100);
    // The count stays at 1, so the second call left the record alone as well as the purse.
    EXPECT_EQ(base->m_vipInfo[0].rewardCount, 1);
    // Locked page 2: no claim through a hidden view.
    pop->getPage(1)->doTouchAction_btn();
    EXPECT_EQ(this->gold(), gold + 100);
    got->setOut(false);
}

TEST_F(VipTest, PagesWithoutARowAreHiddenAndANeedOfZeroCountsAsReached) {
    base->m_vipProg = 0;
    G_GC* gc = G_GC::getShared();
    auto* row = static_cast<VipData*>(gc->get(G_GC::CFG_VIP, 2));
    const int need = row->progNeed;
    // This edits the live table row, so the old need is kept and written back before unload, while
    // the row pointer is still good.
    row->progNeed = 0;
    Pop_Vip* pop = vipShown();
    EXPECT_TRUE(pop->getPage(2)->isReached());
    // With 0 points and a need of 0 a plain ratio would be 0/0; the page must show a full bar
    // instead.
    EXPECT_FLOAT_EQ(pop->getPage(2)->getBar()->getPercent(), 100.0f);
    EXPECT_EQ(text(pop->getPage(2)->getOpenProgText()), "0/0");
    row->progNeed = need;
    gc->unload();   // no VIP table at all
    const int gold = this->gold();
    pop = vipShown();
    for (int i = 0; i < Pop_Vip::kPageCnt; ++i) {
        EXPECT_FALSE(shown(pop->getPage(i)->getContainer()));
        pop->getPage(i)->doTouchAction_btn();
    }
    EXPECT_EQ(this->gold(), gold);
    gc->load();
}

TEST_F(VipTest, CloseSlidesOutAndEnteringHidesTheBanner) {
    // Turning the banner on first proves that the entry is what sets it to 0.
    run->setBannerShow(1);
    Pop_Vip* pop = vipShown();
    EXPECT_EQ(run->m_bannerShow, 0);
    tap(pop->getCloseButton());
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
}

TEST_F(VipTest, LevelUpNoticePlaysTheLevelsMovementsRaisesTheLevelAndOpensTheVipPopup) {
    // The levels cover the bottom, a middle value and the cap.
    for (int level : {0, 3, 5}) {
        SCOPED_TRACE(level);
        base->m_vipLv = level;
        run->setBannerShow(1);
        Pop_VipUpgrade* up = Pop_VipUpgrade::getShared();
        ASSERT_NE(up, nullptr);
        // The count is taken relative to this value because earlier passes of the loop have
        // already recorded the same effect.
        const int effects = fronttest::effectCount("ef_ui_vip_upgrade");
        up->setIn(0, true);
        EXPECT_EQ(run->m_bannerShow, 0);
        EXPECT_EQ(fronttest::effectCount("ef_ui_vip_upgrade"), effects + 1);
        // Level 3, for example, expects movements 0, 3, 8 and 10 on the four figures.
        const int want[] = {0, level, level + 5, 10};
        for (int i = 0; i < Pop_VipUpgrade::kFigureCnt; ++i) {
            ASSERT_NE(up->getFigure(i), nullptr);
            EXPECT_EQ(up->getFigure(i)->animation()->currentIndex(), want[i]);
            EXPECT_FALSE(up->getFigure(i)->animation()->isLooping());
        }
        frames(kClipSteps);
        Pop_Vip* vip = Pop_Vip::getShared();
        // The VIP popup must be down before the tap, or the later checks could not tell that the
        // notice opened it.
        if (vip->isShowing()) vip->setOut(false);
        tap(up->getButton());
        // The level changes with the tap, before the exit clip has run: 3 becomes 4, 5 stays 5.
        EXPECT_EQ(base->m_vipLv, level == 5 ? 5 : level + 1);
        EXPECT_FALSE(vip->isShowing());   // only once the notice has left
        frames(kClipSteps);
        EXPECT_FALSE(up->isShowing());
        EXPECT_TRUE(vip->isShowing());
        EXPECT_EQ(vip->getShowIndex(), 0);
        vip->setOut(false);
    }
}
