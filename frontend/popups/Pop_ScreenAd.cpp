/*
 * Shows one promotion out of four, chosen by the code given to setIn. The same code picks the link
 * that button 1 opens.
 */
#include "frontend/popups/Pop_ScreenAd.h"

namespace Y_Arcade {

namespace {
constexpr int kFirstPromoTag = 100;
constexpr int kFirstLink = 4;
}  // namespace

bool Pop_ScreenAd::initShow() {
    bindButtons(m_panel, kFirstButtonTag, 2, nullptr, [this](int i) { doTouchAction_btn(i); });
    for (int i = 0; i < kPanelCnt; ++i) m_promos[i] = findWidget(m_panel, {kFirstPromoTag + i});
    return true;
}

void Pop_ScreenAd::doEnterStart() {
    PopupFrame::doEnterStart();
    // Every panel is set on each entry, because the one from an earlier showing may still be
    // visible.
    for (int i = 0; i < kPanelCnt; ++i)
        if (m_promos[i]) m_promos[i]->setVisible(i == m_showIndex);
}

void Pop_ScreenAd::doTouchAction_btn(int index) {
    if (index == 0) {
        closeByButton();
    } else if (index == 1) {
        // Code 2, for example, opens link 6.
        SMS_Charge::sms_openUrl(static_cast<URL_TYPE_INDEX>(m_showIndex + kFirstLink));
        setOut(true);
    }
}

}  // namespace Y_Arcade
