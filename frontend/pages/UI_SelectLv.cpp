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

bool UI_SelectLv::initShow() {
    bindButtons(findWidget(m_panel, {kHeadTag}), kFirstButtonTag, kButtonCnt, m_buttons,
                [this](int i) { doTouchAction_btn(i); });
    return true;
}

void UI_SelectLv::doEnterStart() {
    G_Screen::doEnterStart();
    if (m_buttons[kPrepareIndex]) m_buttons[kPrepareIndex]->setVisible(m_showIndex == LV_VIRUS);
}

void UI_SelectLv::doExitEnd() {
    G_Screen::doExitEnd();
    dropAfterExit();   // a fresh page is built the next time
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
