/*
 * Shows a notice with one button: entering runs the frame's step and then sets the banner value to
 * 0, and a tap closes it.
 */
#include "frontend/popups/Pop_Privacy.h"

#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

bool Pop_Privacy::initShow() {
    bindButtons(m_panel, kFirstButtonTag, 1, nullptr, [this](int i) { doTouchAction_btn(i); });
    return true;
}

void Pop_Privacy::doEnterStart() {
    PopupFrame::doEnterStart();
    G_GameRun::getShared()->setBannerShow(0);
}

void Pop_Privacy::doTouchAction_btn(int index) {
    if (index == 0) closeByButton();
}

}  // namespace Y_Arcade
