/*
 * Lays out a grid of level icons and reuses them as the page is given other levels. setType
 * creates the icons and must come before the first setIndex, which remembers its index even when
 * there are no icons to fill. refreshShow redraws levels already assigned.
 */
#include "frontend/pages/LvIconPage.h"

#include "frontend/pages/LvIconNode.h"

namespace Y_Arcade {

namespace {
constexpr int kColumns = 5;
constexpr float kColumnStep = 186.0f;
constexpr float kLeftX = -372.0f;
constexpr float kRowStep = -200.0f;
constexpr float kTopY = 100.0f;
}  // namespace

void LvIconPage::setType(int type) {
    if (type == m_type) return;
    m_type = type;
    for (int i = 0; i < kIconCnt; ++i) {
        // Icons that exist are kept; a slot whose creation failed is tried again at the next type
        // change.
        if (m_icons[i]) continue;
        LvIconNode* icon = LvIconNode::create();
        if (!icon) continue;
        icon->setOwner(this);
        // Icon 7 is in column 2, row 1, which places it at (0, -100).
        icon->setPosition((i % kColumns) * kColumnStep + kLeftX, (i / kColumns) * kRowStep + kTopY);
        addChild(icon, 0, i);
        m_icons[i] = icon;
    }
    for (LvIconNode* icon : m_icons)
        if (icon) icon->setType(type);
}

void LvIconPage::setIndex(int index) {
    if (index == m_index) return;
    m_index = index;
    // Index 3 gives levels 30 to 39.
    for (int i = 0; i < kIconCnt; ++i)
        if (m_icons[i]) m_icons[i]->setLv(index * kIconCnt + i);
}

void LvIconPage::refreshShow(int lv) {
    for (LvIconNode* icon : m_icons)
        if (icon && (lv < 0 || icon->getLv() == lv)) icon->refreshShow();
}

}  // namespace Y_Arcade
