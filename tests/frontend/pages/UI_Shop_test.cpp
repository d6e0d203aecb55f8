// The shop tab: every item's price, a short purse refused (the gold pack offered only while ad
// offers are on), the stock as saved and read back, and the gold ad's cell with its coins.
#include "frontend/pages/UI_Shop.h"

#include <gtest/gtest.h>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/pages/PageTestEnv.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_GotShow.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {
G_GDBase* base() { return G_GD::getShared()->getBase(); }
}  // namespace

// Every test starts from a reset record with ad offers on; a test that needs other gold or offers
// off sets them itself before it enters the page.
class ShopPageTest : public fronttest::PageEnv {
protected:
    void SetUp() override {
        PageEnv::SetUp();
        base()->reset();
        run->m_adOffer = true;
    }
    static UI_Shop* enter() { return enterFully<UI_Shop>(0); }
    // Uses peekShared(), which may return null, so a popup that was never built is skipped.
    static void closePopups() {
        for (G_UINode* pop : {static_cast<G_UINode*>(Pop_GotShow::peekShared()), static_cast<G_UINode*>(Pop_Gift::peekShared())})
            if (pop && pop->isShowing()) pop->setOut(false);
    }
    // Goes through the cell's button, found by tag, so a purchase is tested from the touch onwards
    // and not just from the page's handler.
    static void tapCell(UI_Shop* page, int cell) {
        tapWidget(dynamic_cast<eng::ui::Button*>(page->getCell(cell)->getChildByTag(ShopCells::kCellButtonTag)));
    }
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(ShopPageTest, EveryItemSellsForItsPriceAndAShortPurseIsRefused) {
    UI_Shop* page = enter();
    EXPECT_FALSE(page->getCell(100)->isVisible());
    EXPECT_FALSE(page->getCell(101)->isVisible());
    for (int item = 0; item < 9; ++item) {
        SCOPED_TRACE(item);
        // Items sit in consecutive cells: item 0 is cell 102 and item 8 is cell 110, the same
        // cells the stock test taps.
        const int cell = ShopCells::kFirstItemCell + item;
        // Tag 100 here is the price text inside the cell, unrelated to the page's cell 100.
        auto* price = dynamic_cast<eng::ui::Text*>(page->getCell(cell)->getChildByTag(100));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), "500");
        // 500 gold buys one and leaves none.
        base()->m_money[G_GDBase::MONEY_GOLD] = 500;
        closePopups();
        tapCell(page, cell);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 0);
        EXPECT_EQ(base()->getItem(item), 1);
        ASSERT_TRUE(Pop_GotShow::getShared()->isShowing());
        // The code holds the item above the low four bits and the amount in them: one of item 8
        // gives (8 << 4) | 1 = 129.
        EXPECT_EQ(Pop_GotShow::getShared()->getShowIndex(), (item << 4) | 1);
        // 499 buys nothing; the gold pack is offered while ad offers are on, nothing otherwise.
        for (bool adOffer : {true, false}) {
            // The first pass puts away the purchase popup and the second the gift popup of the
            // first pass; left open, either would spoil the checks below.
            closePopups();
            run->m_adOffer = adOffer;
            base()->m_money[G_GDBase::MONEY_GOLD] = 499;
            page->doTouchAction_page2(cell);
            EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 499);
            EXPECT_EQ(base()->getItem(item), 1);
            EXPECT_FALSE(Pop_GotShow::getShared()->isShowing());
            Pop_Gift* gift = Pop_Gift::peekShared();
            EXPECT_EQ(gift && gift->isShowing(), adOffer);
            if (adOffer) { EXPECT_EQ(gift->getShowIndex(), Pop_Gift::GIFT_GOLD); }
        }
        run->m_adOffer = true;
    }
}

TEST_F(ShopPageTest, TheStockIsSavedAndReadBack) {
    // Three purchases at 500 take 1500 and leave the 100 expected after the reload.
    base()->m_money[G_GDBase::MONEY_GOLD] = 1600;
    UI_Shop* page = enter();
    for (int cell : {102, 102, 110}) {
        closePopups();
        tapCell(page, cell);
    }
    base()->reset();   // the record forgotten, then read from the file
    // False is the expected return when the save is read, not a sign of failure.
    ASSERT_FALSE(base()->load());
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 100);
    EXPECT_EQ(base()->getItem(0), 2);
    EXPECT_EQ(base()->getItem(8), 1);
    for (int item = 1; item < 8; ++item) EXPECT_EQ(base()->getItem(item), 0) << item;
}

TEST_F(ShopPageTest, TheGoldAdCellFliesItsCoinsOnItsOwnAnswer) {
    run->m_adOffer = false;
    UI_Shop* page = enter();
    EXPECT_FALSE(page->getCell(ShopCells::kAdCell)->isVisible());
    run->m_adOffer = true;   // takes effect at the next entry
    EXPECT_FALSE(page->getCell(ShopCells::kAdCell)->isVisible());
    page = enter();
    ASSERT_TRUE(page->getCell(ShopCells::kAdCell)->isVisible());
    const int before = base()->getMoney(G_GDBase::MONEY_GOLD);
    tapCell(page, ShopCells::kAdCell);
    // The tap only notes which ad is awaited; the gold is checked after the answer for that id.
    EXPECT_EQ(run->m_buyType, ADS_GOLD);
    sms_playAdsResult(ADS_GOLD);
    eng::host::step();
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), before + 500);
    EXPECT_EQ(page->getCoinLayer()->getChildrenCount(), ShopCells::kCoinCnt);
    EXPECT_TRUE(page->getTouchStop()->isVisible());
    // State 0 means the page has used up the result, so it cannot be paid a second time.
    EXPECT_EQ(run->m_buyState, 0);
    // The limit of 100 frames keeps a coin that never lands from hanging the test.
    for (int i = 0; i < 100 && page->getCoinLayer()->getChildrenCount() > 0; ++i) eng::host::step();
    // One more frame after the last coin is gone, before the flying count and the touch stop are
    // checked.
    eng::host::step();
    EXPECT_EQ(page->m_coinsFlying, 0);
    EXPECT_FALSE(page->getTouchStop()->isVisible());
    // An earned result of another id stays for its owner.
    run->setBuyStart(ADS_KIND_REWARD, ADS_CHEST, 4);
    sms_playAdsResult(ADS_CHEST);
    eng::host::step();
    // Still true after a frame with the shop open, so the page did not consume the chest's result.
    EXPECT_TRUE(run->isBuySucc_ad());
    EXPECT_EQ(page->getCoinLayer()->getChildrenCount(), 0);
}
