/*
 * Wires the buttons, promotion panels and particle effect found under m_panel, then sets the
 * panels and the effect up again at each entry. Panel and link are both chosen by m_showIndex, so
 * the link button must be read together with doEnterStart. The panels and the effect are checked
 * for null before use.
 */
#include "frontend/popups/Pop_Exit.h"

#include "eng/Particles.h"
#include "eng/ui/Button.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kParticleTag = 100;
constexpr int kFirstPromoTag = 200;
constexpr int kFirstLink = 4;
}  // namespace

bool Pop_Exit::initShow() {
    bindButtons(m_panel, kFirstButtonTag, BTN_CNT, m_buttons, [this](int i) { doTouchAction_btn(i); });
    for (int i = 0; i < kPanelCnt; ++i) m_promos[i] = findWidget(m_panel, {kFirstPromoTag + i});
    m_particle = findAs<eng::Particles>(m_panel, {kParticleTag});
    return true;
}

void Pop_Exit::doEnterStart() {
    PopupFrame::doEnterStart();
    for (int i = 0; i < kPanelCnt; ++i)
        if (m_promos[i]) m_promos[i]->setVisible(i == m_showIndex);
    if (m_particle) {
        m_particle->stopEmitting();
        m_particle->restart();
    }
    G_GameRun::getShared()->setBannerShow(0);
}

void Pop_Exit::doTouchAction_btn(int index) {
    switch (index) {
        case BTN_CLOSE:
            closeByButton();
            break;
        case BTN_LINK:
            // Show index 2 shows panel 202 and asks for link type 2 + 4 = 6.
            SMS_Charge::sms_openUrl(static_cast<URL_TYPE_INDEX>(m_showIndex + kFirstLink));
            setOut(true);
            break;
        case BTN_EXIT:
            SMS_Charge::onExitGame();
            break;
        default:
            break;
    }
}

}  // namespace Y_Arcade
