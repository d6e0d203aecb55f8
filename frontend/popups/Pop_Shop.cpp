/*
 * Runs the shop screen: a head with the gold and diamond counts, and a grid of cells whose
 * purchases and coin flight are handled by m_cells. Entry resets the grid and the flight state,
 * and update then refreshes the counts and polls the coins each frame. A tap on a cell reaches
 * m_cells as the cell's tag. m_flyState links the polling with the touch stop at the end of the
 * enter clip.
 */
#include "frontend/popups/Pop_Shop.h"

#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/CountText.h"
#include "frontend/popups/Pop_Gift.h"

namespace Y_Arcade {

namespace {
constexpr int kHeadTag = 100;
constexpr int kGoldTextTag = 102;
constexpr int kDiamondTextTag = 202;
constexpr int kGoldIconTag = 101;
constexpr int kHiddenGroupTag = 200;
constexpr int kPagesTag = 300;
constexpr int kFirstPageTag = 100;
constexpr int kListTag = 200;
constexpr int kCoinLayerTag = 1000;
enum HEAD { HEAD_GOLD_PACK = 0, HEAD_DIAMOND_PACK = 1, HEAD_CLOSE = 2 };

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void showPack(int code) {
    if (Pop_Gift* gift = Pop_Gift::getShared()) gift->setIn(code, true);
}

}  // namespace

bool Pop_Shop::initShow() {
    m_head = findWidget(m_panel, {kHeadTag});
    bindButtons(m_head, kFirstButtonTag, 3, nullptr, [this](int i) { doTouchAction_head(i); });
    m_goldText = findAs<eng::ui::Text>(m_head, {kGoldTextTag});
    m_diamondText = findAs<eng::ui::Text>(m_head, {kDiamondTextTag});
    m_cells.take(findAs<eng::ui::ScrollView>(m_panel, {kPagesTag, kListTag}), findWidget(m_panel, {kCoinLayerTag}));
    for (int c = kFirstCellTag; c < kFirstCellTag + kCellCnt; ++c) {
        auto* button = findAs<eng::ui::Button>(getCell(c), {ShopCells::kCellButtonTag});
        // All cell buttons are bound with the same tag, so the index can't tell them apart; the
        // button itself is captured instead.
        bindButton(button, ShopCells::kCellButtonTag, [this, button](int) { doTouchAction_page2(button); });
    }
    return true;
}

void Pop_Shop::doEnterStart() {
    G_Screen::doEnterStart();
    updateShowHead();
    resetShowButton();
}

void Pop_Shop::doEnterEnd() {
    G_Screen::doEnterEnd();
    // Entry set the state to 0, so a 1 here means that it changed during the enter clip.
    if (m_flyState == 1) setTouchStop(true);   // no touches while coins fly
}

void Pop_Shop::update(float) {
    updateShowHead();
    updateShowButton();
}

// Puts the screen into its starting state. A node that isn't found ends as null, which setShown
// skips.
void Pop_Shop::resetShowButton() {
    setShown(m_panel ? m_panel->getChildByTag(kHiddenGroupTag) : nullptr, false);
    eng::Node* pages = m_panel ? m_panel->getChildByTag(kPagesTag) : nullptr;
    setShown(pages ? pages->getChildByTag(kFirstPageTag) : nullptr, false);
    setShown(m_cells.grid(), true);
    m_cells.reset();
    m_flyState = 0;
}

void Pop_Shop::updateShowHead() {
    G_GDBase* base = G_GD::getShared()->getBase();
    CountText::refresh(m_goldText, m_shownGold, base->getMoney(G_GDBase::MONEY_GOLD));
    CountText::refresh(m_diamondText, m_shownDiamond, base->getMoney(G_GDBase::MONEY_DIAMOND));
}

void Pop_Shop::doTouchAction_head(int index) {
    // With ad offers off, both pack buttons do nothing; closing works either way.
    const bool adOffer = G_GameRun::getShared()->m_adOffer;
    switch (index) {
        case HEAD_GOLD_PACK:
            if (adOffer) showPack(Pop_Gift::GIFT_GOLD);
            break;
        case HEAD_DIAMOND_PACK:
            if (adOffer) showPack(Pop_Gift::GIFT_DIAMOND);
            break;
        case HEAD_CLOSE:
            setOut(true);
            break;
        default:
            break;
    }
}

void Pop_Shop::doTouchAction_page2(eng::ui::Button* button) {
    // The button's parent is the cell, and its tag names the item to buy; -1 stands for no cell.
    m_cells.buy(button && button->getParent() ? button->getParent()->getTag() : -1);
}

// Gives the gold icon's world position, or (0, 0) without an icon or a parent of the head. The
// head's position is taken to world space, its anchor offset is subtracted to reach its corner,
// and the icon's offset is added: 300 - 50 + 10 = 260 on one axis. This holds while the head is
// neither scaled nor rotated.
eng::Vec2 Pop_Shop::goldIconPos() {
    eng::Node* icon = m_head ? m_head->getChildByTag(kGoldIconTag) : nullptr;
    if (!icon || !m_head->getParent()) return eng::Vec2{0, 0};
    return m_head->getParent()->convertToWorldSpace(m_head->getPosition()) - m_head->getAnchorPointInPoints() +
           icon->getPosition();
}

void Pop_Shop::updateShowButton() { m_cells.pollCoins(this, m_flyState, goldIconPos()); }

}  // namespace Y_Arcade
