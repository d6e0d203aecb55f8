/*
 * Celebrates the saved VIP level with four figures, then raises that level when the button is
 * pressed. The entry only reads the level; doUpgrade() changes it and chains to the VIP popup.
 */
#include "frontend/popups/Pop_VipUpgrade.h"

#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_Vip.h"

namespace Y_Arcade {

namespace {
constexpr int kGroupTag = 100;
constexpr int kFigureTags[Pop_VipUpgrade::kFigureCnt] = {100, 200, 201, 202};
}  // namespace

bool Pop_VipUpgrade::initShow() {
    bindButtons(m_panel, kFirstButtonTag, 1, &m_button, [this](int i) { doTouchAction_btn(i); });
    eng::Node* group = findWidget(m_panel, {kGroupTag});
    for (int i = 0; i < kFigureCnt; ++i) m_figures[i] = findAs<eng::arm::Armature>(group, {kFigureTags[i]});
    return true;
}

void Pop_VipUpgrade::doEnterStart() {
    PopupFrame::doEnterStart();
    const int level = G_GD::getShared()->getBase()->m_vipLv;
    // The order matches kFigureTags. Level 3 gives movements 0, 3, 8 and 10; it is the level
    // before the upgrade, which happens only on the button.
    const int movements[kFigureCnt] = {0, level, level + 5, 10};
    for (int i = 0; i < kFigureCnt; ++i)
        if (m_figures[i]) m_figures[i]->animation()->playByIndex(movements[i], -1, 0);
    G_Music::getShared()->play_EF(MUSIC_EF_UI_VIP_UPGRADE, false);
    G_GameRun::getShared()->setBannerShow(0);
}

void Pop_VipUpgrade::doTouchAction_btn(int index) {
    if (index == 0) doUpgrade();
}

void Pop_VipUpgrade::doUpgrade() {
    // Raised before the exit starts, so the VIP popup's entry already draws its pages from the new
    // level.
    G_GD::getShared()->getBase()->doVipUpgrade();   // refused at level 5; the popup goes on
    setOut([] {
        if (Pop_Vip* vip = Pop_Vip::getShared()) vip->setIn(0, true);
    }, true);
}

}  // namespace Y_Arcade
