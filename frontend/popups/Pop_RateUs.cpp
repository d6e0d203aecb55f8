/*
 * Keeps a star count that taps set and refresh turns, every frame, into visible stars and an
 * enabled rate button. Each entry starts again from 0 stars.
 */
#include "frontend/popups/Pop_RateUs.h"

#include "eng/ui/Button.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"

namespace Y_Arcade {

namespace {
constexpr int kFirstStarTag = 200;
constexpr int kGoodStars = 3;
}  // namespace

bool Pop_RateUs::initShow() {
    bindButtons(m_panel, kFirstButtonTag, kButtonCnt, m_buttons, [this](int i) { doTouchAction_btn(i); });
    for (int i = 0; i < kStarCnt; ++i) m_starNodes[i] = findWidget(m_panel, {kFirstStarTag + i});
    return true;
}

void Pop_RateUs::doEnterStart() {
    PopupFrame::doEnterStart();
    m_stars = 0;
    refresh();
}

// The display keeps following while the popup slides out.
void Pop_RateUs::doExitStart() { G_UINode::doExitStart(); }

// doExitStart bypasses the frame's version to keep update alive, so update has to be stopped here.
void Pop_RateUs::doExitEnd() {
    PopupFrame::doExitEnd();
    unscheduleUpdate();
}

void Pop_RateUs::update(float) { refresh(); }

void Pop_RateUs::refresh() {
    for (int k = 0; k < kStarCnt; ++k)
        if (m_starNodes[k]) m_starNodes[k]->setVisible(m_stars > k);
    if (m_buttons[BTN_RATE]) m_buttons[BTN_RATE]->setEnabled(m_stars > 0);
}

void Pop_RateUs::doTouchAction_btn(int index) {
    if (index >= 0 && index < kStarCnt) {
        // A later tap replaces the count and may lower it: button 4 gives 5 stars, then button 1
        // gives 2.
        m_stars = index + 1;
    } else if (index == BTN_LEAVE) {
        setOut(true);
    } else if (index == BTN_RATE) {
        // Any rating counts as done, so 1 or 2 stars are recorded too but open no link.
        G_GD::getShared()->getBase()->setRateUs();
        if (m_stars >= kGoodStars) SMS_Charge::sms_openUrl(URL_PAUSE);
        setOut(true);
    }
}

}  // namespace Y_Arcade
