#include "frontend/popups/Pop_HongbaoGet.h"

#include <algorithm>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kCloseTag = 300;
constexpr int kAmountTag = 200;
constexpr int kBalanceTag = 201;
constexpr int kCapTag = 400;
}  // namespace

bool Pop_HongbaoGet::initShow() {
    m_closeBtn = findAs<eng::ui::Button>(m_panel, {kCloseTag});
    bindButton(m_closeBtn, kFirstButtonTag, [this](int i) { doTouchAction_btn(i); });
    m_amountText = findAs<eng::ui::Text>(m_panel, {kAmountTag});
    m_balanceText = findAs<eng::ui::Text>(m_panel, {kBalanceTag});
    m_capText = findAs<eng::ui::Text>(m_panel, {kCapTag});
    setTextf(m_capText, "%d", static_cast<int>(G_GD::getShared()->getBase()->getHongbaoMax()));
    return true;
}

float Pop_HongbaoGet::calcAmount(float total, int count, float cap, int r70, int r250) {
    float d = 1.0f;
    if (total > cap) {
        d = static_cast<float>(r70 + 30) * 0.4f / 100.0f;
    } else if (total > cap * 0.4f) {
        d = 1.0f - (total / cap - 0.4f);
    }
    float e = static_cast<float>(r250) / 100.0f;
    float k = count < 3 ? static_cast<float>(3 - count) * 2.0f + e : e;
    return std::max(cap * (d * k) / 50.0f, 0.01f);
}

bool Pop_HongbaoGet::checkPopup() {
    G_GDBase* base = G_GD::getShared()->getBase();
    float cap = base->getHongbaoMax();
    // The damping's draw is made only when the total is above the cap.
    int r70 = base->m_hbTotal > cap ? G_Tools::getRandom(70) : 0;
    int r250 = G_Tools::getRandom(100, 250);
    float amount = calcAmount(base->m_hbTotal, base->m_hbCount, cap, r70, r250);
    base->addHongbao(amount, true);
    setIn(0, true);
    setShowInfo(amount, base->m_hbBalance);
    return true;
}

void Pop_HongbaoGet::setShowInfo(float amount, float balance) {
    setTextf(m_amountText, "%0.2f", static_cast<double>(amount));
    setTextf(m_balanceText, "%0.2f", static_cast<double>(balance));
}

void Pop_HongbaoGet::doTouchAction_btn(int index) {
    if (index == kCloseTag - kFirstButtonTag) setOut(true);
}

}  // namespace Y_Arcade
