/*
 * Builds the page nodes once and redraws them at each entry, because the popup is kept between
 * showings while points and claims change. The nodes add no widgets of their own; they drive those
 * already in the scene's containers. Claims go straight from a button to its node.
 */
#include "frontend/popups/Pop_Vip.h"

#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/VipPageNode.h"

namespace Y_Arcade {

namespace {
constexpr int kListTag = 200;
constexpr int kFirstPageTag = 100;
constexpr int kClaimTag = 1004;
}  // namespace

bool Pop_Vip::initShow() {
    bindButtons(m_panel, kFirstButtonTag, 1, &m_closeButton, [this](int i) { doTouchAction_btn(i); });
    m_list = findAs<eng::ui::ScrollView>(m_panel, {kListTag});
    if (m_list) m_list->setScrollBarEnabled(false);
    for (int page = 0; page < kPageCnt; ++page) {
        VipPageNode* node = VipPageNode::create();
        if (!node) continue;
        if (m_list) m_list->addChild(node);
        m_pages[page] = node;
        node->setOwner(this);
        // This must come before bindButton(), since setPage() is what finds the claim button. Page
        // 2 takes container 102.
        node->setPage(page, findWidget(m_list, {kFirstPageTag + page}));
        bindButton(node->getClaimButton(), kClaimTag, [node](int) { node->doTouchAction_btn(); });
    }
    return true;
}

void Pop_Vip::doEnterStart() {
    PopupFrame::doEnterStart();
    for (VipPageNode* page : m_pages)
        if (page) page->refreshShow();
    G_GameRun::getShared()->setBannerShow(0);
}

void Pop_Vip::doTouchAction_btn(int index) {
    if (index == 0) setOut(true);
}

}  // namespace Y_Arcade
