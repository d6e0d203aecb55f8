#include "frontend/pages/UI_Menu.h"

#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kHeadBarTag = 100;
constexpr int kFirstButtonTag = 300;
constexpr int kClickEffect = 14;
}  // namespace

UI_Menu* UI_Menu::s_pShared = nullptr;

UI_Menu* UI_Menu::getShared() { return buildShared(s_pShared); }

void UI_Menu::delShared() {
    UI_Menu* node = s_pShared;
    s_pShared = nullptr;
    if (node) node->delFromMgr();
}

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
    if (!isTouchEnable()) return;
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (!button) return;
    if (type == eng::ui::TouchPhase::Began) {
        G_Music::getShared()->play_EF(kClickEffect, false);
    } else if (type == eng::ui::TouchPhase::Ended) {
        doTouchAction_btn(button->getTag() - kFirstButtonTag);
    }
}

void UI_Menu::doTouchAction_btn(int index) {}

}  // namespace Y_Arcade
