/*
 * Draws one VIP level's state onto widgets that belong to the scene, and pays out its reward.
 * setPage() looks the widgets up once; refreshShow() then derives everything shown from the table
 * row and the save record, so it can be called at any time afterwards. A claim changes the save
 * record first and redraws through the same path. Widgets that were not found are passed over.
 */
#include "frontend/popups/VipPageNode.h"

#include <algorithm>

#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/VipData.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kLockedTag = 100;
constexpr int kOpenTag = 101;
constexpr int kBarTag = 1000;
constexpr int kGoldTag = 1001;
constexpr int kDiamondTag = 1002;
constexpr int kProgTag = 1003;
constexpr int kClaimTag = 1004;
constexpr int kTakenTag = 1005;
constexpr int kPassedTag = 1006;

eng::Node* child(eng::Node* from, int tag) { return from ? from->getChildByTag(tag) : nullptr; }
template <class W>
W* childAs(eng::Node* from, int tag) {
    return dynamic_cast<W*>(child(from, tag));
}
void show(eng::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

void VipPageNode::setPage(int page, eng::Node* container) {
    m_page = page;
    m_container = container;
    m_lockedView = child(container, kLockedTag);
    // Both views use the same tags 1001-1003 for their texts, so each lookup has to start from its
    // own view rather than from the container.
    m_bar = childAs<eng::ui::LoadingBar>(m_lockedView, kBarTag);
    m_lockedGoldText = childAs<eng::ui::Text>(m_lockedView, kGoldTag);
    m_lockedDiamondText = childAs<eng::ui::Text>(m_lockedView, kDiamondTag);
    m_lockedProgText = childAs<eng::ui::Text>(m_lockedView, kProgTag);
    m_openView = child(container, kOpenTag);
    m_openGoldText = childAs<eng::ui::Text>(m_openView, kGoldTag);
    m_openDiamondText = childAs<eng::ui::Text>(m_openView, kDiamondTag);
    m_openProgText = childAs<eng::ui::Text>(m_openView, kProgTag);
    m_claimButton = childAs<eng::ui::Button>(m_openView, kClaimTag);
    m_takenMark = child(m_openView, kTakenTag);
    m_passedMark = child(m_openView, kPassedTag);
}

const VipData* VipPageNode::row() const {
    G_GC* gc = G_GC::getShared();
    // The table may hold fewer rows than the popup has pages; a null result makes callers hide the
    // page or refuse the claim.
    if (m_page < 0 || m_page >= gc->getCnt(G_GC::CFG_VIP)) return nullptr;
    return static_cast<const VipData*>(gc->get(G_GC::CFG_VIP, m_page));
}

void VipPageNode::refreshShow() {
    const VipData* data = row();
    show(m_container, data != nullptr);
    if (!data) {
        m_reached = false;
        return;
    }
    const G_GDBase* base = G_GD::getShared()->getBase();
    const int points = base->m_vipProg;
    const int need = data->progNeed;
    m_reached = need <= 0 || points >= need;
    show(m_lockedView, !m_reached);
    show(m_openView, m_reached);
    // Points are capped at the need: 150 points against a need of 100 show "100/100".
    const int shownPoints = need <= 0 ? 0 : std::min(points, need);
    // With 50 points and a need of 200 the bar stands at 25 %. A need of 0 or less is handled
    // apart, which also avoids dividing by zero.
    const float percent = need <= 0 ? 100.0f : static_cast<float>(shownPoints) * 100.0f / static_cast<float>(need);
    if (m_bar) m_bar->setPercent(percent);
    for (eng::ui::Text* t : {m_lockedProgText, m_openProgText}) setTextf(t, "%d/%d", shownPoints, need);
    for (eng::ui::Text* t : {m_lockedGoldText, m_openGoldText}) setTextf(t, "%d", data->dailyGold);
    for (eng::ui::Text* t : {m_lockedDiamondText, m_openDiamondText}) setTextf(t, "%d", data->dailyDiamond);
    // Pages count from 0 and levels from 1, so page 1 asks about level 2.
    const bool taken = base->isVipRewardGot(m_page + 1);
    const int level = base->m_vipLv;
    // One of these three is chosen at a time. For page 1 with its reward taken, a saved level of 2
    // shows the taken mark and a level of 3 the passed mark.
    show(m_claimButton, !taken);
    show(m_takenMark, taken && level <= m_page + 1);
    show(m_passedMark, taken && level > m_page + 1);
}

void VipPageNode::doTouchAction_btn() {
    const VipData* data = row();
    // The open view's visibility, set by the last refreshShow(), stands for the level being
    // reached.
    if (!data || !m_openView || !m_openView->isVisible()) return;
    G_GDBase* base = G_GD::getShared()->getBase();
    if (base->isVipRewardGot(m_page + 1)) return;   // paid once per claim, whatever reaches here
    base->addMoney(G_GDBase::MONEY_GOLD, data->dailyGold, false);
    base->addMoney(G_GDBase::MONEY_DIAMOND, data->dailyDiamond, false);
    // Marked before the redraw, because refreshShow() reads this mark to replace the button with a
    // taken mark.
    base->setVipRewardGot(m_page + 1, G_Tools::getCurrentDate(0));
    refreshShow();
    // The page is added to the code's low digits: page 2 gives 0x3000003.
    if (Pop_GotShow* pop = Pop_GotShow::getShared()) pop->setIn(0x3000001 + m_page, true);
}

}  // namespace Y_Arcade
