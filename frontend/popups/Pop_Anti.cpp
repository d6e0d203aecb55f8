#include "frontend/popups/Pop_Anti.h"

#include "eng/Types.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
const eng::Vec2 kLayerPlace{512, 288};   // the centre of the design size, where the frame puts a popup
}  // namespace

bool Pop_Anti::initShow() {
    bindButtons(m_panel, kFirstButtonTag, 1, nullptr, [this](int i) { doTouchAction_btn(i); });
    return true;
}

void Pop_Anti::doEnterStart() {
    PopupFrame::doEnterStart();
    setPosition(kLayerPlace);   // a screen of its own may have placed it elsewhere
    G_GameRun::getShared()->setBannerShow(0);
}

void Pop_Anti::doEnterStart2() {
    scheduleUpdate();
    G_GameRun::getShared()->setBannerShow(0);
}

Pop_Anti* Pop_Anti::showInPlace() {
    if (getParent()) return this;
    doEnterStart2();
    doEnterEnd();
    return this;
}

void Pop_Anti::doTouchAction_btn(int index) {
    if (index == 0) SMS_Charge::sms_exitGame();
}

}  // namespace Y_Arcade
