/*
 * Runs the stage-clear reward as a chain of phases stepped by the per-frame update. Entering
 * resets the widgets to the progress before this stage, and the end of the entry starts the chain.
 * Two outside conditions hold it: updateShowButton does nothing while touch is off or the toast
 * shows, so button animations and toasts pace the steps without timers. Only the claim tap moves
 * phase 4 on.
 */
#include "frontend/popups/Pop_PassRwd.h"

#include "eng/Actions.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_PassRwdShow.h"

namespace Y_Arcade {

namespace {
constexpr int kGroupTag = 100;
constexpr int kBarHolderTag = 201;
constexpr int kBarTag = 101;
constexpr int kTextTag = 100;
constexpr float kBarStep = 3.0f;
constexpr float kGrowTime = 0.2f;
constexpr int kIconGold = 0;
constexpr int kIconDiamond = 1;

bool toastShowing() {
    Pop_PassRwdShow* toast = Pop_PassRwdShow::peekShared();
    return toast && toast->isShowing();
}

void showToast(int icon, int amount) {
    if (Pop_PassRwdShow* toast = Pop_PassRwdShow::getShared()) toast->setIn(Pop_PassRwdShow::makeCode(icon, amount), true);
}
}  // namespace

bool Pop_PassRwd::initShow() {
    eng::Node* group = findWidget(m_panel, {kGroupTag});
    bindButtons(group, kFirstButtonTag, BTN_CNT, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_bar = findAs<eng::ui::LoadingBar>(group, {kBarHolderTag, kBarTag});
    m_text = findAs<eng::ui::Text>(m_bar, {kTextTag});
    return true;
}

void Pop_PassRwd::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
}

void Pop_PassRwd::resetShowButton() {
    for (eng::ui::Button* b : m_buttons) {
        if (!b) continue;
        // Stops a grow or shrink left from an earlier showing before the buttons are hidden again.
        b->stopAllActions();
        b->setVisible(false);
    }
    const int n = m_showIndex;
    // The text already counts the new stage while the bar starts one third short of it: n = 4
    // shows 2/3 with the bar at 33.3 %, which phase 1 fills to 66.7 %.
    setTextf(m_text, "%d/%d", n % kCycle + 1, kCycle);
    if (m_bar) m_bar->setPercent(static_cast<float>(n % kCycle) * 100.0f / kCycle);
    // Phase 0 has no case in the update, so nothing moves until doEnterEnd sets phase 1.
    m_phase = 0;
}

void Pop_PassRwd::doEnterEnd() {
    PopupFrame::doEnterEnd();
    SMS_Charge::sms_playAds_native(true);
    m_phase = 1;
}

void Pop_PassRwd::doExitStart() {
    PopupFrame::doExitStart();
    SMS_Charge::sms_playAds_native(false);
}

void Pop_PassRwd::growIn(eng::ui::Button* button) {
    // The lock blocks taps and also pauses the phase chain until the button is fully grown. With
    // no button there is no callback to lift it, so it is released at once.
    setTouchStop(true);
    if (!button) {
        setTouchStop(false);
        return;
    }
    button->setVisible(true);
    button->setScale(0.0f);
    button->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kGrowTime, 1.0f), eng::CallFunc::create([this] { setTouchStop(false); })}));
}

void Pop_PassRwd::update(float) { updateShowButton(); }

void Pop_PassRwd::updateShowButton() {
    if (!isTouchEnable() || toastShowing()) return;
    const int n = m_showIndex;
    switch (m_phase) {
        case 1: {
            const float full = static_cast<float>(n % kCycle + 1) * 100.0f / kCycle;
            // A missing bar counts as full, so the chain goes on in the same frame.
            const float next = (m_bar ? m_bar->getPercent() : full) + kBarStep;
            if (next >= full) {
                if (m_bar) m_bar->setPercent(full);
                m_phase = 2;
            } else if (m_bar) {
                m_bar->setPercent(next);
            }
            break;
        }
        case 2:
            // The phase advances before the payment, so the diamonds are credited once; the toast
            // then holds phase 3 back until it is closed.
            m_phase = 3;
            if (n % kCycle == kCycle - 1) {
                setTextf(m_text, "%d/%d", 0, kCycle);
                if (m_bar) m_bar->setPercent(0.0f);
                showToast(kIconDiamond, kDiamonds);
                G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_DIAMOND, kDiamonds, true);
            }
            break;
        case 3:
            m_phase = 4;
            growIn(m_buttons[BTN_CLAIM]);
            break;
        case 5: {
            // As with the diamonds, leaving phase 5 first makes the gold a single payment.
            m_phase = 6;
            setTouchStop(true);
            if (eng::ui::Button* claim = m_buttons[BTN_CLAIM])
                claim->runAction(eng::Sequence::create({eng::ScaleTo::create(kGrowTime, 0.0f), eng::Hide::create()}));
            showToast(kIconGold, kGold);
            G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, kGold, true);
            break;
        }
        case 6:
            m_phase = 7;
            growIn(m_buttons[BTN_CLOSE]);
            break;
        default:
            break;
    }
}

void Pop_PassRwd::doTouchAction_btn(int index) {
    if (index == BTN_CLAIM) {
        // Taps outside phase 4 are ignored, so a second tap on the claim button pays nothing more.
        if (m_phase == 4) m_phase = 5;
    } else if (index == BTN_CLOSE) {
        setOut(true);
    }
}

}  // namespace Y_Arcade
