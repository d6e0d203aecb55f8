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

Pop_GotShow* Pop_GotShow::s_pShared = nullptr;

Pop_GotShow* Pop_GotShow::getShared() { return buildShared(s_pShared); }

void Pop_GotShow::delShared() { dropShared(s_pShared); }

Pop_GotShow::~Pop_GotShow() {
    if (s_pShared == this) s_pShared = nullptr;
}

bool Pop_GotShow::init() {
    if (!G_UINode::init()) return false;
    m_isPop = 1;
    if (!initWithFile("ui09packScene01.csb")) return false;
    m_closeBtn = dynamic_cast<eng::ui::Button*>(findWidget(m_panel, {kCloseTag}));
    if (m_closeBtn) {
        m_closeBtn->setZoomScale(-0.1f);
        m_closeBtn->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_btn(sender, type); });
    }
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
    G_UINode::doEnterStart();
    scheduleUpdate();
    resetShowButton();
    G_Music::getShared()->play_EF(kRewardEffect, false);
}

void Pop_GotShow::doEnterEnd() { G_UINode::doEnterEnd(); }

void Pop_GotShow::doExitStart() {
    G_UINode::doExitStart();
    unscheduleUpdate();
}

void Pop_GotShow::doExitEnd() { G_UINode::doExitEnd(); }

void Pop_GotShow::update(float dt) {}

void Pop_GotShow::touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type) {
    int index = 0;
    if (takeButtonTouch(sender, type, kFirstButtonTag, index)) doTouchAction_btn(index);
}

void Pop_GotShow::doTouchAction_btn(int index) {
    if (index != kCloseTag - kFirstButtonTag) return;
    SMS_Charge::firebaseEvents(FIREBASE_UI, 2, 0, 0, 0, 0);
    setOut(true);
    G_Music::getShared()->play_EF(kClaimEffect, false);
}

}  // namespace Y_Arcade
