/*
 * Runs the item grid for whichever screen owns it. Purchases finish inside buy(), but an ad only
 * starts there: its result is picked up later by pollCoins(), called each frame. The flying state
 * belongs to the caller and is passed by reference, so the caller must keep it between frames.
 */
#include "frontend/popups/ShopCells.h"

#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "framework/G_FlyGold.h"
#include "framework/G_UINode.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kAdValue = 3;

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

void ShopCells::take(eng::ui::ScrollView* grid, eng::Node* coinLayer) {
    m_grid = grid;
    m_coinLayer = coinLayer;
    if (m_grid) m_grid->setScrollBarEnabled(false);
}

eng::Node* ShopCells::cell(int tag) const { return m_grid ? m_grid->getChildByTag(tag) : nullptr; }

eng::ui::Button* ShopCells::cellButton(int tag) const {
    eng::Node* c = cell(tag);
    return c ? dynamic_cast<eng::ui::Button*>(c->getChildByTag(kCellButtonTag)) : nullptr;
}

void ShopCells::reset() {
    setShown(cell(kFirstCellTag), false);
    setShown(cell(kFirstCellTag + 1), false);
    setShown(cell(kAdCell), G_GameRun::getShared()->m_adOffer);
    // Coins left from an earlier showing are dropped; if the flying state is still 1, the next
    // poll finds the layer empty and lifts the touch stop.
    if (m_coinLayer) m_coinLayer->removeAllChildren();
}

void ShopCells::buy(int c) {
    G_GameRun* run = G_GameRun::getShared();
    if (c >= kFirstItemCell && c < kAdCell) {
        // Cell 104 sells item 2, whose reward code below is (2 << 4) | 1 = 33.
        const int item = c - kFirstItemCell;
        G_GDBase* base = G_GD::getShared()->getBase();
        // The price is taken first and the item added only if that succeeds, so a purse short of
        // gold loses nothing.
        if (base->addMoney(G_GDBase::MONEY_GOLD, -kItemGold, true)) {
            base->addItem(item, 1, true);
            if (Pop_GotShow* show = Pop_GotShow::getShared()) show->setIn((item << 4) | 1, true);
        } else if (run->m_adOffer) {
            if (Pop_Gift* gift = Pop_Gift::getShared()) gift->setIn(Pop_Gift::GIFT_GOLD, true);
        }
    } else if (c == kAdCell) {
        run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, kAdValue);   // a refusal does nothing
    }
}

void ShopCells::pollCoins(G_UINode* screen, int& flying, const eng::Vec2& to) {
    if (flying == 1) {
        // Without a coin layer there is nothing to wait for, and the flight ends on the next poll.
        if (m_coinLayer && m_coinLayer->getChildrenCount() > 0) return;
        screen->setTouchStop(false);
        flying = 0;
        return;
    }
    G_GameRun* run = G_GameRun::getShared();
    if (!run->isBuySucc_ad() || run->m_buyType != ADS_GOLD) return;
    eng::Node* c = cell(kAdCell);
    // A cell's position is relative to its parent, so the parent converts it to world space, which
    // includes the list's scrolling.
    const eng::Vec2 from =
        c && c->getParent() ? c->getParent()->convertToWorldSpace(c->getPosition()) : eng::Vec2{0, 0};
    G_FlyGold::flyGolds_boom(m_coinLayer, from, to, kCoinCnt);
    flying = 1;
    screen->setTouchStop(true);
    // Consuming the result keeps the same ad from launching a second flight once these coins have
    // landed.
    run->setBuyOver();
}

}  // namespace Y_Arcade
