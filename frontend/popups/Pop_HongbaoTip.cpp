#include "frontend/popups/Pop_HongbaoTip.h"

#include "eng/ui/Text.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kBalanceTag = 200;
constexpr int kCapTag = 400;
}  // namespace

bool Pop_HongbaoTip::initShow() {
    bindButtons(m_panel, kFirstButtonTag, 1, nullptr, [this](int i) { doTouchAction_btn(i); });
    m_balanceText = findAs<eng::ui::Text>(m_panel, {kBalanceTag});
    m_capText = findAs<eng::ui::Text>(m_panel, {kCapTag});
    setTextf(m_capText, "%d", static_cast<int>(G_GD::getShared()->getBase()->getHongbaoMax()));
    return true;
}

void Pop_HongbaoTip::doEnterStart() {
    PopupFrame::doEnterStart();
    setTextf(m_balanceText, "%0.2f", static_cast<double>(G_GD::getShared()->getBase()->m_hbBalance));
}

void Pop_HongbaoTip::doTouchAction_btn(int index) {
    if (index == 0) setOut(true);
}

}  // namespace Y_Arcade
