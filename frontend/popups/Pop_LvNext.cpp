#include "frontend/popups/Pop_LvNext.h"

#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Doors.h"
#include "framework/G_ModeTable.h"
#include "framework/G_RoundStart.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_LvRwd.h"

namespace Y_Arcade {

namespace {
constexpr int kMainTag = 100;
constexpr int kHolderTag = 100;
constexpr int kFigureTag = 200;
constexpr int kAmountTag = 100;
constexpr int kFirstPictureTag = 201;
enum BUTTON { BTN_CLOSE = 0, BTN_NEXT = 1 };
}  // namespace

void Pop_LvNext::startLevel(int lv) {
    if (lv < 0) return;
    G_GameRun* run = G_GameRun::getShared();
    const int mode = run->m_modeIdx;
    const auto& door = G_Doors::get().startRound;
    if (G_RoundStart::isLevelMode(mode)) {
        if (door) door(mode, lv);
        return;
    }
    run->reset();
    run->m_stageIdx = lv;
}

int Pop_LvNext::levelCountOf(int mode, int other) {
    const G_ModeTable::Row* row = G_ModeTable::row(mode);
    return row && row->levelMode ? G_GC::getShared()->getCnt(row->levelTable) : other;
}

bool Pop_LvNext::initShow() {
    eng::Node* main = findWidget(m_panel, {kMainTag});
    bindButtons(main, kFirstButtonTag, 2, m_buttons, [this](int i) { doTouchAction_btn(i); });
    eng::Node* holder = findWidget(main, {kHolderTag});
    m_figure = findAs<eng::arm::Armature>(holder, {kFigureTag});
    m_amount = findAs<eng::ui::Text>(m_figure, {kAmountTag});
    for (int i = 0; i < kPictureCnt; ++i) m_pictures[i] = findWidget(holder, {kFirstPictureTag + i});
    return true;
}

void Pop_LvNext::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
}

void Pop_LvNext::doExitStart() {
    PopupFrame::doExitStart();
    SMS_Charge::sms_playAds_native(false);
}

void Pop_LvNext::resetShowButton() {
    Pop_LvRwd::showReward(m_showIndex, m_figure, m_amount, m_figure, m_pictures);
    const int mode = G_GameRun::getShared()->m_modeIdx;
    const int best = G_GD::getShared()->getMode()->getValue(mode, G_GDMode::VALUE_STAGE_BEST);
    m_nextLv = (best >= 0 && best < levelCountOf(mode, kOtherModeLvCnt)) ? best : -1;
    if (m_buttons[BTN_NEXT]) m_buttons[BTN_NEXT]->setVisible(m_nextLv >= 0);
}

void Pop_LvNext::doTouchAction_btn(int index) {
    if (index == BTN_CLOSE) {
        setOut(true);
    } else if (index == BTN_NEXT && m_nextLv >= 0) {
        const int lv = m_nextLv;
        setOut([lv] { startLevel(lv); }, true);
    }
}

}  // namespace Y_Arcade
