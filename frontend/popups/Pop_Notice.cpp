/*
 * Shows one of two notice panels, picked by the code given to setIn, and keeps the update
 * scheduled until the exit has ended.
 */
#include "frontend/popups/Pop_Notice.h"

namespace Y_Arcade {

namespace {
constexpr int kFirstPanelTag = 100;
}  // namespace

bool Pop_Notice::initShow() {
    bindButtons(m_panel, kCloseTag, 1, nullptr, [this](int i) { doTouchAction_btn(i); });
    for (int i = 0; i < kPanelCnt; ++i) m_panels[i] = findWidget(m_panel, {kFirstPanelTag + i});
    return true;
}

void Pop_Notice::doEnterStart() {
    PopupFrame::doEnterStart();
    // A code other than 0 or 1 hides both panels.
    for (int i = 0; i < kPanelCnt; ++i)
        if (m_panels[i]) m_panels[i]->setVisible(m_showIndex == i);
}

// Bypasses PopupFrame's exit start; the update is stopped in doExitEnd.
void Pop_Notice::doExitStart() { G_UINode::doExitStart(); }

void Pop_Notice::doExitEnd() {
    PopupFrame::doExitEnd();
    unscheduleUpdate();
}

void Pop_Notice::doTouchAction_btn(int index) {
    if (index == 0) closeByButton();
}

}  // namespace Y_Arcade
