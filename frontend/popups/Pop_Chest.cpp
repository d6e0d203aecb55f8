/*
 * Hosts one chest node, restarts it on each entry and forwards the frame updates to it.
 */
#include "frontend/popups/Pop_Chest.h"

#include "frontend/popups/G_ChestOpen.h"

namespace Y_Arcade {

bool Pop_Chest::initShow() {
    m_chest = m_panel ? G_ChestOpen::create() : nullptr;
    if (m_chest) {
        m_chest->setPosition(512, 288);
        m_chest->setTouchCheck([this] { return isTouchEnable(); });
        m_panel->addChild(m_chest);
    }
    return true;
}

void Pop_Chest::doEnterStart() {
    PopupFrame::doEnterStart();
    if (m_chest) m_chest->resetShow();
}

void Pop_Chest::update(float dt) {
    if (!m_chest) return;
    m_chest->update(dt);
    // The done flag stays set until the next resetShow, so it is not lost while touches are off.
    if (isTouchEnable() && m_chest->isDone()) setOut(true);
}

}  // namespace Y_Arcade
