#include "frontend/pages/UI_Menu.h"

#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kHeadBarTag = 100;
constexpr int kFirstButtonTag = 300;
}  // namespace

bool UI_Menu::initShow() {
    bindButtons(findWidget(m_panel, {kHeadBarTag}), kFirstButtonTag, kButtonCnt, m_buttons,
                [this](int i) { doTouchAction_btn(i); });
    return true;
}

void UI_Menu::doEnterEnd() {
    G_Screen::doEnterEnd();
    G_GameRun::getShared()->m_bootPhase = 4;
    ++m_enterCount;
}

void UI_Menu::doTouchAction_btn(int index) {}

}  // namespace Y_Arcade
