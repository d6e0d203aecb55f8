/*
 * Displays one reward packed into the show code; it credits nothing itself, as the caller adds the
 * money.
 */
#include "frontend/popups/Pop_PassRwdShow.h"

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kCloseTag = 300;
constexpr int kHolderTag = 200;
constexpr int kIconTag = 200;
constexpr int kAmountTag = 100;
}  // namespace

bool Pop_PassRwdShow::initShow() {
    m_close = findAs<eng::ui::Button>(m_panel, {kCloseTag});
    bindButton(m_close, kFirstButtonTag, [this](int i) { doTouchAction_btn(i); });
    m_icon = findAs<eng::arm::Armature>(m_panel, {kHolderTag, kIconTag});
    m_amount = findAs<eng::ui::Text>(m_icon, {kAmountTag});
    return true;
}

void Pop_PassRwdShow::doEnterStart() {
    PopupFrame::doEnterStart();
    const unsigned code = static_cast<unsigned>(m_showIndex);
    // The low 16 bits hold the amount, the rest the icon: 65539 is icon 1 with "+3". An amount of
    // 65536 or more would spill into the icon.
    setTextf(m_amount, "+%d", static_cast<int>(code & 0xFFFFu));
    if (m_icon) m_icon->animation()->playByIndex(static_cast<int>(code >> 16), -1, 1);
}

void Pop_PassRwdShow::doTouchAction_btn(int index) {
    if (index == kCloseTag - kFirstButtonTag) setOut(true);
}

}  // namespace Y_Arcade
