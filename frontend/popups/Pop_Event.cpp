/*
 * Shows four rewards that unlock with online time and pays each of them once. updateShowButton
 * redraws the cells and the clock from the base record on entry and on every update, so a reward
 * can unlock while the popup is open. A claim goes through doTouchAction_rwd, which pays, marks
 * the reward as taken and then opens the popup that shows it.
 */
#include "frontend/popups/Pop_Event.h"

#include <cmath>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kFirstCellTag = 300;
constexpr int kClaimTag = 100;
constexpr int kMarkTag = 101;
constexpr int kCloseTag = 400;
constexpr int kTimeTag = 500;
// Both tables are indexed by cell. Cells 0 and 1 pay money and do not read kSkins, hence the -1.
constexpr int kShowCodes[Pop_Event::kRwdCnt] = {0x50007D0, 0x200001E, 0x1000012, 0x1000014};
constexpr int kSkins[Pop_Event::kRwdCnt] = {-1, -1, 18, 20};

void show(eng::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

bool Pop_Event::initShow() {
    m_closeButton = findAs<eng::ui::Button>(m_panel, {kCloseTag});
    bindButton(m_closeButton, kCloseTag, [this](int i) { doTouchAction_btn(i); });
    for (int i = 0; i < kRwdCnt; ++i) {
        m_cells[i] = findWidget(m_panel, {kFirstCellTag + i});
        m_gotMarks[i] = findWidget(m_cells[i], {kMarkTag});
        m_claimButtons[i] = findAs<eng::ui::Button>(m_cells[i], {kClaimTag});
        // Claim buttons carry the same tag in every cell, so the cell index has to be captured
        // from the loop.
        bindButton(m_claimButtons[i], kClaimTag, [this, i](int) { doTouchAction_rwd(i); });
    }
    m_timeText = findAs<eng::ui::Text>(m_panel, {kTimeTag});
    return true;
}

void Pop_Event::doEnterStart() {
    PopupFrame::doEnterStart();
    updateShowButton();
}

void Pop_Event::update(float) { updateShowButton(); }

void Pop_Event::updateShowButton() {
    const G_GDBase* base = G_GD::getShared()->getBase();
    for (int i = 0; i < kRwdCnt; ++i) {
        const bool taken = base->m_onlineRwdGot[i];
        show(m_gotMarks[i], taken);
        show(m_claimButtons[i], !taken);
        if (!taken && m_claimButtons[i]) {
            const bool unlocked = base->isOnlineRwdUnlock(i);
            if (m_claimButtons[i]->isEnabled() != unlocked) m_claimButtons[i]->setEnabled(unlocked);
        }
    }
    // Part seconds are cut off before the split: 3725.9 becomes 3725, which is 1 hour, 125 / 60 =
    // 2 minutes and 5 seconds, shown as 01:02:05.
    const long long s = static_cast<long long>(std::floor(base->m_onlineTime));
    setTextf(m_timeText, "%02lld:%02lld:%02lld", s / 3600, s % 3600 / 60, s % 60);
}

void Pop_Event::doTouchAction_rwd(int i) {
    if (i < 0 || i >= kRwdCnt) return;
    G_GDBase* base = G_GD::getShared()->getBase();
    // Tested again at the tap, so the payment depends on the record and not on how the button was
    // last drawn.
    if (base->m_onlineRwdGot[i] || !base->isOnlineRwdUnlock(i)) return;
    show(m_claimButtons[i], false);
    if (i == 0)
        base->addMoney(G_GDBase::MONEY_GOLD, 2000, false);
    else if (i == 1)
        base->addMoney(G_GDBase::MONEY_DIAMOND, 30, false);
    else
        G_GD::getShared()->getSnake()->doSkinGot(kSkins[i]);
    base->setOnlineRwdGet(i);
    // The reward is already paid and marked here, so a missing popup costs the player only the
    // display.
    if (Pop_GotShow* pop = Pop_GotShow::getShared()) pop->setIn(kShowCodes[i], true);
}

void Pop_Event::doTouchAction_btn(int index) {
    if (index != 0) return;
    G_GameRun::getShared()->m_eventPopTime = 0;
    setOut(true);
}

}  // namespace Y_Arcade
