#include "frontend/popups/Pop_GotShow.h"

#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "framework/SMS_Charge.h"

namespace Y_Arcade {

namespace {
constexpr int kCloseTag = 300;
constexpr int kFirstButtonTag = 300;
constexpr int kFirstGroupTag = 200;
constexpr int kRewardEffect = 21;
constexpr int kClaimEffect = 15;

// The panel group that shows a kind (gold and diamonds share one); -1: none.
int groupOfKind(unsigned kind) {
    static const int kGroups[] = {0, 1, 2, 3, 4, 2, 5, 6};
    return kind < sizeof kGroups / sizeof kGroups[0] ? kGroups[kind] : -1;
}
}  // namespace

bool Pop_GotShow::initShow() {
    m_closeBtn = findAs<eng::ui::Button>(m_panel, {kCloseTag});
    bindButton(m_closeBtn, kFirstButtonTag, [this](int i) { doTouchAction_btn(i); });
    for (int i = 0; i < kGroupCnt; ++i) m_groups[i] = findWidget(m_panel, {kFirstGroupTag + i});
    return true;
}

void Pop_GotShow::resetShowButton() {
    int shown = groupOfKind(kindOf(static_cast<SHOW_CODE>(m_showIndex)));
    for (int i = 0; i < kGroupCnt; ++i) {
        if (m_groups[i]) m_groups[i]->setVisible(i == shown);
    }
}

void Pop_GotShow::doEnterStart() {
    G_Screen::doEnterStart();
    resetShowButton();
    G_Music::getShared()->play_EF(kRewardEffect, false);
}

void Pop_GotShow::doTouchAction_btn(int index) {
    if (index != kCloseTag - kFirstButtonTag) return;
    SMS_Charge::firebaseEvents(FIREBASE_UI, 2, 0, 0, 0, 0);
    setOut(true);
    G_Music::getShared()->play_EF(kClaimEffect, false);
}

}  // namespace Y_Arcade
