/*
 * Widgets are looked up and wired once in initShow; every entry then restarts the particle effect
 * and hides the banner. A tap on a cell goes straight to the charge module's URL call and leaves
 * the popup as it is.
 */
#include "frontend/popups/Pop_More.h"

#include "eng/Particles.h"
#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kParticleTag = 100;
constexpr int kListTag = 200;
constexpr int kFirstCellTag = 100;
constexpr int kCellButtonTag = 100;
}  // namespace

bool Pop_More::initShow() {
    bindButtons(m_panel, kFirstButtonTag, 1, nullptr, [this](int i) { doTouchAction_btn(i); });
    m_list = findAs<eng::ui::ScrollView>(m_panel, {kListTag});
    if (m_list) m_list->setScrollBarEnabled(false);
    for (int n = 0; n < kCellCnt; ++n) {
        const int cellTag = kFirstCellTag + n;
        m_cellButtons[n] = findAs<eng::ui::Button>(m_list, {cellTag, kCellButtonTag});
        // The lambda keeps the cell's tag because every cell button has the same tag 100. That tag
        // is itself the URL type: the third cell (n = 2) opens type 102.
        bindButton(m_cellButtons[n], kCellButtonTag, [this, cellTag](int) { doTouchAction_cell(cellTag); });
    }
    m_particle = findAs<eng::Particles>(m_panel, {kParticleTag});
    return true;
}

void Pop_More::doEnterStart() {
    PopupFrame::doEnterStart();
    if (m_particle) {
        m_particle->stopEmitting();
        m_particle->restart();
    }
    G_GameRun::getShared()->setBannerShow(0);
}

void Pop_More::doTouchAction_cell(int cellTag) {
    SMS_Charge::sms_openUrl(static_cast<URL_TYPE_INDEX>(cellTag));
}

void Pop_More::doTouchAction_btn(int index) {
    if (index == 0) closeByButton();
}

}  // namespace Y_Arcade
