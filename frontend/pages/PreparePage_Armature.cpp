/*
 * Fills the base carousel with looping animated figures, using the table row itself as the slot
 * number. The base calls setSelect after each move of the row, and playAction turns the old and
 * new slots into actions through the subclass's actionOf. The subclass also supplies the figure
 * names and the skin record that savedSlot reads.
 */
#include "frontend/pages/PreparePage_Armature.h"

#include "framework/G_AniPlayer.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GDSkin.h"

namespace Y_Arcade {

PreparePage_Armature::PreparePage_Armature(const Look& look, int table) : PreparePage_Base(look), m_table(table) {}

int PreparePage_Armature::buildRows() { return G_GC::getShared()->getCnt(m_table); }

eng::Node* PreparePage_Armature::makePreview(int slot) {
    G_AniPlayer* figure = G_AniPlayer::create(figureName(slot), G_AniPlayer::ANI_ARMATURE);
    if (figure) figure->setAction(actionOf(figure, slot, false), true);
    return figure;
}

G_AniPlayer* PreparePage_Armature::getFigure(int slot) const { return dynamic_cast<G_AniPlayer*>(getPreview(slot)); }

void PreparePage_Armature::playAction(int slot, bool selected) {
    if (G_AniPlayer* figure = getFigure(slot)) figure->setAction(actionOf(figure, slot, selected), true);
}

void PreparePage_Armature::setSelect(int k) {
    // A glide reports the same slot frame after frame; without this exit the figure's action would
    // be set again each time.
    if (k == m_select) return;
    if (m_select >= 0) playAction(m_select, false);
    m_select = k;
    if (k >= 0) playAction(k, true);
}

int PreparePage_Armature::getSkinIdx() { return (m_select >= 0 && m_select < getSlotCnt()) ? m_select : -1; }

int PreparePage_Armature::savedSlot() { return record()->m_skin; }

}  // namespace Y_Arcade
