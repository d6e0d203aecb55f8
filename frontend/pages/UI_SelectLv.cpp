#include "frontend/pages/UI_SelectLv.h"

#include "eng/ui/Button.h"
#include "frontend/pages/UI_Menu.h"

namespace Y_Arcade {

namespace {
constexpr int kHeadTag = 300;
constexpr int kFirstButtonTag = 300;
constexpr int kBackIndex = 2;
constexpr int kPrepareIndex = 3;
}  // namespace

UI_SelectLv* UI_SelectLv::s_pShared = nullptr;

UI_SelectLv* UI_SelectLv::getShared() { return buildShared(s_pShared); }

void UI_SelectLv::delShared() { dropShared(s_pShared); }

UI_SelectLv::~UI_SelectLv() {
    if (s_pShared == this) s_pShared = nullptr;
}

bool UI_SelectLv::init() {
    if (!G_UINode::init()) return false;
    m_isPop = 0;
    if (!initWithFile("ui24selectScene1.csb")) return false;
    eng::Node* head = findWidget(m_panel, {kHeadTag});
    for (int i = 0; i < kButtonCnt; ++i) {
        auto* button = dynamic_cast<eng::ui::Button*>(findWidget(head, {kFirstButtonTag + i}));
        m_buttons[i] = button;
        if (!button) continue;
        button->setZoomScale(-0.1f);
        button->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_btn(sender, type); });
    }
    return true;
}

void UI_SelectLv::doEnterStart() {
    G_UINode::doEnterStart();
    scheduleUpdate();
    if (m_buttons[kPrepareIndex]) m_buttons[kPrepareIndex]->setVisible(m_showIndex == LV_VIRUS);
}

void UI_SelectLv::doEnterEnd() { G_UINode::doEnterEnd(); }

void UI_SelectLv::doExitStart() {
    G_UINode::doExitStart();
    unscheduleUpdate();
}

void UI_SelectLv::doExitEnd() {
    G_UINode::doExitEnd();
    // A fresh page is built the next time: drop the singleton and the registration. The page is
    // freed when the frame's autorelease pool drains, not inside the callback that runs this.
    retain();
    autorelease();
    if (s_pShared == this) delShared();
    else delFromMgr();
}

void UI_SelectLv::update(float dt) {}

void UI_SelectLv::touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type) {
    int index = 0;
    if (takeButtonTouch(sender, type, kFirstButtonTag, index)) doTouchAction_btn(index);
}

void UI_SelectLv::doTouchAction_btn(int index) {
    if (index == kBackIndex) {
        setOut(
            [] {
                if (UI_Menu* menu = UI_Menu::getShared()) menu->setIn(0, true);
            },
            true);
    }
}

}  // namespace Y_Arcade
