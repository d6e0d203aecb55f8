/*
 * Fills the parts common to both achievement rows and works out the row's state from the player's
 * record. A subclass calls findTexts from its init, then setIndex writes the configured texts and
 * hands over to the subclass's refreshShow. That in turn asks rowState, rowProgress and barImage,
 * which all follow the id kept in m_index.
 */
#include "frontend/pages/AchiRowNode.h"

#include "eng/Log.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Text.h"
#include "framework/G_Tools.h"
#include "framework/data/AchiData.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"

namespace Y_Arcade {

namespace {
template <class W>
W* childOf(eng::Node* row, int tag, const char* file) {
    // A child of the wrong widget type also ends up null and is logged as missing.
    W* w = row ? dynamic_cast<W*>(row->getChildByTag(tag)) : nullptr;
    if (!w) eng::log("%s: widget /100/%d missing", file, tag);
    return w;
}
}  // namespace

const char* AchiRowNode::barImage(int state) {
    switch (state) {
        case ROW_CLAIMED:
            return "img/achi/ach_bar2.png";
        case ROW_CLAIMABLE:
            return "img/achi/ach_bar1.png";
        // ROW_RUNNING and any unlisted value share this picture.
        default:
            return "img/achi/ach_bar0.png";
    }
}

void AchiRowNode::findTexts(eng::Node* row, const char* file) {
    m_icon = childOf<eng::ui::ImageView>(row, 101, file);
    m_title = childOf<eng::ui::Text>(row, 102, file);
    m_desc = childOf<eng::ui::Text>(row, 105, file);
    m_reward = childOf<eng::ui::Text>(row, 108, file);
}

void AchiRowNode::setIndex(int id) {
    // Stored before refreshShow runs, since rowState and rowProgress read it.
    m_index = id;
    // The id needs a row in the CFG_ACHI table, because its fields are read directly.
    const auto* row = static_cast<const AchiData*>(G_GC::getShared()->get(G_GC::CFG_ACHI, id));
    m_group = row->group;
    if (m_icon) m_icon->loadTexture("img/achi/" + row->icon + ".png");
    if (m_title) m_title->setString(row->title);
    if (m_desc) m_desc->setString(row->desc);
    if (m_reward) m_reward->setString(G_Tools::makeStr("%d", row->reward));
    refreshShow();
}

int AchiRowNode::rowState() const {
    const G_GDAchi* achi = G_GD::getShared()->getAchi();
    // Claimed is tested first, so a completed achievement whose reward was taken does not show as
    // claimable again.
    if (achi->isClaimed(m_index)) return ROW_CLAIMED;
    return achi->isCompleted(m_index) ? ROW_CLAIMABLE : ROW_RUNNING;
}

float AchiRowNode::rowProgress() const { return G_GD::getShared()->getAchi()->getProg(m_index); }

}  // namespace Y_Arcade
