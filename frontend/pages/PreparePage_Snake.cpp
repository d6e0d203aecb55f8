/*
 * Shows snake skins in an order of their own, so slot and table row differ here. buildRows fills
 * m_skinList, which makePreview and getSkinIdx use to go from slot to row, and getIndex_skinIdx
 * searches to go back.
 */
#include "frontend/pages/PreparePage_Snake.h"

#include <utility>

#include "eng/Sprite.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/SkinData.h"

namespace Y_Arcade {

namespace {
int orderOf(int row) {
    return static_cast<const SkinData*>(G_GC::getShared()->get(G_GC::CFG_SKIN_SNAKE, row))->order;
}
}  // namespace

PreparePage_Snake::PreparePage_Snake()
    : PreparePage_Base(Look{kSceneFile, 200.0f, 30.0f, 0.7f, 0.3f, 0.4f, 0.4f}) {}

int PreparePage_Snake::buildRows() {
    const int n = G_GC::getShared()->getCnt(G_GC::CFG_SKIN_SNAKE);
    m_skinList.clear();
    // Written as row + 1 < n so that a table of one row or none gives an empty list.
    for (int row = 0; row + 1 < n; ++row) m_skinList.push_back(row);
    // Bubble passes until one swaps nothing, at most n - 2 of them; only a strictly smaller order
    // moves forward.
    for (int pass = 0; pass < n - 2; ++pass) {
        bool swapped = false;
        for (size_t i = 1; i < m_skinList.size(); ++i) {
            // Orders 3, 1, 2 for rows 0, 1, 2 become the list 1, 2, 0 in one pass; the second
            // swaps nothing and ends the loop.
            if (orderOf(m_skinList[i]) < orderOf(m_skinList[i - 1])) {
                std::swap(m_skinList[i], m_skinList[i - 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    return static_cast<int>(m_skinList.size());
}

eng::Node* PreparePage_Snake::makePreview(int slot) {
    return eng::Sprite::create(G_Tools::makeStr("img/snake/skin_show_%d.png", m_skinList[static_cast<size_t>(slot)] + 1));
}

int PreparePage_Snake::getSkinIdx() {
    if (m_select < 0 || m_select >= static_cast<int>(m_skinList.size())) return -1;
    return m_skinList[static_cast<size_t>(m_select)];
}

int PreparePage_Snake::getIndex_skinIdx(int skin) {
    for (size_t i = 0; i < m_skinList.size(); ++i)
        if (m_skinList[i] == skin) return static_cast<int>(i);
    // A row not in the list serves as its own slot; the clamp in setMoveOx then keeps the carousel
    // within its ends.
    return skin;
}

int PreparePage_Snake::savedSlot() { return getIndex_skinIdx(G_GD::getShared()->getSnake()->m_skin); }

}  // namespace Y_Arcade
