/*
 * Connects a ChestNode to the shared chest popup steps and passes the caller's reward list on to
 * it.
 */
#include "frontend/popups/Pop_Chest2.h"

#include "frontend/popups/ChestNode.h"

namespace Y_Arcade {

bool Pop_Chest2::initShow() {
    initChest(ChestNode::create());
    return true;
}

void Pop_Chest2::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
    restartNode();
}

void Pop_Chest2::clearRwdInfos() {
    if (m_node) m_node->clearRwd();
}

void Pop_Chest2::addRwdInfo(int kind, int id, int count) {
    if (m_node) m_node->addRwd(kind, id, count);
}

// The cast relies on initShow handing a ChestNode to initChest.
ChestNode* Pop_Chest2::getChestNode() const { return static_cast<ChestNode*>(m_node); }

}  // namespace Y_Arcade
