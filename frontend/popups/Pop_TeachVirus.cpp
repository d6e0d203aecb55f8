/*
 * Walks the player through the tutorial with one button: each press checks the page node's index
 * and readiness, then starts the next clip or closes the popup.
 */
#include "frontend/popups/Pop_TeachVirus.h"

#include "eng/ui/Button.h"
#include "frontend/popups/TeachVirusNode.h"

namespace Y_Arcade {

namespace {
constexpr int kNextTag = 300;
constexpr int kHolderTag = 200;
}  // namespace

bool Pop_TeachVirus::initShow() {
    m_next = findAs<eng::ui::Button>(m_panel, {kNextTag});
    bindButton(m_next, kFirstButtonTag, [this](int i) { doTouchAction_btn(i); });
    eng::Node* holder = findWidget(m_panel, {kHolderTag});
    m_pages = holder ? TeachVirusNode::create() : nullptr;
    if (m_pages) {
        m_pages->setPosition(512, 288);
        holder->addChild(m_pages);
    }
    return true;
}

void Pop_TeachVirus::doEnterStart() {
    PopupFrame::doEnterStart();
    if (m_pages) m_pages->setIndex(0);
}

void Pop_TeachVirus::doTouchAction_btn(int index) {
    // A press before the current clip has ended is dropped, so no page can be skipped.
    if (index != kNextTag - kFirstButtonTag || !m_pages || !m_pages->isReady()) return;
    // With three pages, indexes 0 and 1 advance and index 2 closes.
    if (m_pages->getIndex() < TeachVirusNode::kPageCnt - 1) m_pages->setIndex(m_pages->getIndex() + 1);
    else setOut(true);
}

}  // namespace Y_Arcade
