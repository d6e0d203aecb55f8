/*
 * Ties the shop scene's widgets to a ShopCells object, which is handed the grid and coin layer
 * once, reset at each entry and polled every frame, while a tap on a cell's button goes straight
 * to its buy().
 */
#include "frontend/pages/UI_Shop.h"

#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"

namespace Y_Arcade {

namespace {
constexpr int kHiddenGroupTag = 200;
constexpr int kPagesTag = 300;
constexpr int kFirstPageTag = 100;
constexpr int kGridTag = 200;
constexpr int kCoinLayerTag = 1000;
const eng::Vec2 kGoldIcon{850, 544};   // the head bar's gold icon
}  // namespace

bool UI_Shop::initShow() {
    // Buttons 300 and 301 of the hidden group only click.
    bindButtons(findWidget(m_panel, {kHiddenGroupTag}), 300, 2, nullptr, [](int) {});
    m_firstPage = findWidget(m_panel, {kPagesTag, kFirstPageTag});
    m_cells.take(findAs<eng::ui::ScrollView>(m_panel, {kPagesTag, kGridTag}), findWidget(m_panel, {kCoinLayerTag}));
    // getCell() looks cells up through m_cells, so this loop must come after take(). The lambda
    // copies c, so each button keeps its own cell tag.
    for (int c = ShopCells::kFirstCellTag; c < ShopCells::kFirstCellTag + ShopCells::kCellCnt; ++c) {
        auto* button = findAs<eng::ui::Button>(getCell(c), {ShopCells::kCellButtonTag});
        bindButton(button, ShopCells::kCellButtonTag, [this, c](int) { doTouchAction_page2(c); });
    }
    return true;
}

void UI_Shop::doEnterStart() {
    G_Screen::doEnterStart();
    if (eng::Node* group = m_panel ? m_panel->getChildByTag(kHiddenGroupTag) : nullptr) group->setVisible(false);
    if (m_firstPage) m_firstPage->setVisible(false);
    if (getGrid()) getGrid()->setVisible(true);
    m_cells.reset();
    // An entry starts with no flight pending; update() hands this field to pollCoins() every
    // frame.
    m_coinsFlying = 0;
}

void UI_Shop::doTouchAction_page2(int cell) { m_cells.buy(cell); }

void UI_Shop::update(float) { m_cells.pollCoins(this, m_coinsFlying, kGoldIcon); }

}  // namespace Y_Arcade
