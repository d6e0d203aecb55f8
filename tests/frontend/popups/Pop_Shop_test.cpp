// The shop popup: every item sells for 500 gold (refused when short: the gold pack is offered while
// ad offers are on, nothing otherwise), the purse texts follow on the next frame, the head's pack
// buttons, the gold ad cell and its coins (also for an earned gold ad another popup asked for),
// results of other ids left alone, and the popup staying open after every purchase.
#include "frontend/popups/Pop_Shop.h"

#include <gtest/gtest.h>

#include <string>

#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/PopupTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {
G_GDBase* base() { return G_GD::getShared()->getBase(); }
}  // namespace

class ShopTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run->m_adOffer = true;
    }
    Pop_Shop* show() {
        Pop_Shop* pop = Pop_Shop::getShared();
        EXPECT_NE(pop, nullptr);
        if (pop->isShowing()) pop->setOut(false);
        pop->setIn(1, true);
        eng::host::step(kClipSteps);
        EXPECT_TRUE(pop->isReady());
        return pop;
    }
    void tap(eng::Node* button) { fronttest::tapNode(button); }
    eng::Node* cellButton(Pop_Shop* pop, int cell) { return pop->getCell(cell)->getChildByTag(200); }
    eng::Node* headButton(Pop_Shop* pop, int tag) { return pop->getPanel()->getChildByTag(100)->getChildByTag(tag); }
    // Closes the popups the shop opened over itself.
    static void closeOthers() {
        if (Pop_GotShow::peekShared() && Pop_GotShow::peekShared()->isShowing()) Pop_GotShow::peekShared()->setOut(false);
        if (Pop_Gift::peekShared() && Pop_Gift::peekShared()->isShowing()) Pop_Gift::peekShared()->setOut(false);
    }
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(ShopTest, EveryItemSellsForFiveHundredGoldAndAShortPurseBuysNothing) {
    struct Case {
        int gold;
        bool adOffer;
        bool bought;
        bool packOffered;
    } cases[] = {
        {500, true, true, false},    // exactly the price: 0 left
        {1300, false, true, false},
        {499, true, false, true},    // short: the gold pack instead
        {499, false, false, false},  // short without ad offers: nothing
    };
    Pop_Shop* pop = show();
    for (const Case& c : cases) {
        for (int item = 0; item < 9; ++item) {
            SCOPED_TRACE(testing::Message() << c.gold << " gold, item " << item);
            base()->m_money[0] = c.gold;
            base()->m_items[item] = 2;
            run->m_adOffer = c.adOffer;
            tap(cellButton(pop, 102 + item));
            EXPECT_EQ(base()->getMoney(0), c.bought ? c.gold - 500 : c.gold);
            EXPECT_EQ(base()->getItem(item), c.bought ? 3 : 2);
            Pop_GotShow* shown = Pop_GotShow::peekShared();
            EXPECT_EQ(shown && shown->isShowing(), c.bought);
            if (c.bought) { EXPECT_EQ(shown->getShowIndex(), (item << 4) | 1); }
            Pop_Gift* gift = Pop_Gift::peekShared();
            EXPECT_EQ(gift && gift->isShowing(), c.packOffered);
            if (c.packOffered) { EXPECT_EQ(gift->getShowIndex(), Pop_Gift::GIFT_GOLD); }
            EXPECT_TRUE(pop->isReady());   // the shop stays open
            // The purse text follows on the next frame.
            eng::host::step();
            EXPECT_EQ(pop->getGoldText()->getString(), std::to_string(base()->getMoney(0)));
            closeOthers();
        }
    }
    // A purchase is saved: it stays across a reload.
    base()->m_money[0] = 1000;
    tap(cellButton(pop, 104));
    closeOthers();               // the player closes the reward display
    tap(cellButton(pop, 104));   // two in a row: one item each, the reward display again
    EXPECT_EQ(Pop_GotShow::peekShared()->getShowIndex(), (2 << 4) | 1);
    G_GD::getShared()->load(G_GD::GD_CNT);
    EXPECT_EQ(base()->getMoney(0), 0);
    EXPECT_EQ(base()->getItem(2), 4);
}

TEST_F(ShopTest, EntryHeadButtonsAndTheAdCell) {
    // Ad offers off: no ad cell; the pack buttons do nothing.
    run->m_adOffer = false;
    Pop_Shop* pop = show();
    EXPECT_FALSE(pop->getCell(111)->isVisible());
    EXPECT_FALSE(pop->getCell(100)->isVisible());
    EXPECT_FALSE(pop->getCell(101)->isVisible());
    EXPECT_FALSE(pop->getList()->isScrollBarEnabled());
    EXPECT_FALSE(pop->getPanel()->getChildByTag(200)->isVisible());
    EXPECT_EQ(pop->getGoldText()->getString(), "300");
    EXPECT_EQ(pop->getDiamondText()->getString(), "0");
    tap(headButton(pop, 300));
    tap(headButton(pop, 301));
    EXPECT_TRUE(Pop_Gift::peekShared() == nullptr || !Pop_Gift::peekShared()->isShowing());

    // Ad offers on: the packs of gold and diamonds.
    run->m_adOffer = true;
    pop = show();
    EXPECT_TRUE(pop->getCell(111)->isVisible());
    tap(headButton(pop, 300));
    EXPECT_EQ(Pop_Gift::peekShared()->getShowIndex(), Pop_Gift::GIFT_GOLD);
    closeOthers();
    tap(headButton(pop, 301));
    EXPECT_EQ(Pop_Gift::peekShared()->getShowIndex(), Pop_Gift::GIFT_DIAMOND);
    closeOthers();

    // The ad cell asks a rewarded ad for gold; the earned answer pays 500 and the coins fly from
    // the cell to the gold icon behind the touch stop; the shop stays open and touchable after.
    tap(cellButton(pop, 111));
    EXPECT_EQ(run->m_buyState, 1);
    EXPECT_EQ(run->m_buyType, ADS_GOLD);
    EXPECT_EQ(run->m_buyValue, 3);
    sms_playAdsResult(ADS_GOLD);
    eng::host::step();
    EXPECT_EQ(base()->getMoney(0), 800);
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(pop->m_flyState, 1);
    EXPECT_EQ(pop->getCoinLayer()->getChildrenCount(), Pop_Shop::kCoinCnt);
    EXPECT_TRUE(pop->getTouchStop()->isVisible());
    EXPECT_EQ(pop->goldIconPos(), eng::Vec2(700, 546));
    int frames = 0;
    while (pop->getCoinLayer()->getChildrenCount() > 0 && frames < 100) {
        eng::host::step();
        ++frames;
    }
    eng::host::step();
    EXPECT_EQ(pop->m_flyState, 0);
    EXPECT_FALSE(pop->getTouchStop()->isVisible());
    EXPECT_TRUE(pop->isTouchEnable());
    EXPECT_EQ(pop->getGoldText()->getString(), "800");
    // Close.
    tap(headButton(pop, 302));
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
}

TEST_F(ShopTest, AnEarnedGoldAdOfAnotherPopupIsShownOnTheFirstFrameOtherIdsAreLeft) {
    // Earned for the pause popup and not yet consumed: the shop shows it and consumes it.
    ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0));
    sms_playAdsResult(ADS_GOLD);
    eng::host::step();
    Pop_Shop* pop = Pop_Shop::getShared();
    pop->setIn(0, true);
    eng::host::step();
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(pop->m_flyState, 1);
    // Its enter clip ends while they fly: the touch stop stays up.
    eng::host::step(kClipSteps);
    EXPECT_TRUE(pop->isReady());
    EXPECT_TRUE(pop->getTouchStop()->isVisible());
    eng::host::step(60);
    EXPECT_FALSE(pop->getTouchStop()->isVisible());

    // Another id is neither shown nor consumed.
    ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, ADS_DIAMOND, 0));
    sms_playAdsResult(ADS_DIAMOND);
    eng::host::step(3);
    EXPECT_EQ(run->m_buyState, 2);
    EXPECT_EQ(pop->m_flyState, 0);
    EXPECT_EQ(pop->getCoinLayer()->getChildrenCount(), 0);
}
