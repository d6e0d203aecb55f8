#include "frontend/pages/UI_Menu.h"

#include "eng/ui/Button.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kHeadBarTag = 100;
constexpr int kFirstButtonTag = 300;
}  // namespace

UI_Menu* UI_Menu::s_pShared = nullptr;

UI_Menu* UI_Menu::getShared() { return buildShared(s_pShared); }

void UI_Menu::delShared() { dropShared(s_pShared); }

UI_Menu::~UI_Menu() {
    if (s_pShared == this) s_pShared = nullptr;
}

bool UI_Menu::init() {
    if (!G_UINode::init()) return false;
    m_isPop = 0;
    if (!initWithFile("ui14headmenu01.csb")) return false;
    eng::Node* bar = findWidget(m_panel, {kHeadBarTag});
    for (int i = 0; i < kButtonCnt; ++i) {
        auto* button = dynamic_cast<eng::ui::Button*>(findWidget(bar, {kFirstButtonTag + i}));
        m_buttons[i] = button;
        if (!button) continue;
        button->setZoomScale(-0.1f);
        button->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_btn(sender, type); });
    }
    return true;
}

void UI_Menu::doEnterStart() {
    G_UINode::doEnterStart();
    scheduleUpdate();
}

void UI_Menu::doEnterEnd() {
    G_UINode::doEnterEnd();
    G_GameRun::getShared()->m_bootPhase = 4;
    ++m_enterCount;
}

void UI_Menu::doExitStart() {
    G_UINode::doExitStart();
    unscheduleUpdate();
}

void UI_Menu::doExitEnd() { G_UINode::doExitEnd(); }

void UI_Menu::update(float dt) {}

void UI_Menu::touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type) {
    int index = 0;
    if (takeButtonTouch(sender, type, kFirstButtonTag, index)) doTouchAction_btn(index);
}

void UI_Menu::doTouchAction_btn(int index) {}

}  // namespace Y_Arcade
