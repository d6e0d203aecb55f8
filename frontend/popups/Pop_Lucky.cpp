#include "frontend/popups/Pop_Lucky.h"

#include <algorithm>
#include <cmath>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kWheelTag = 200;
constexpr int kFirstCellTag = 300;
constexpr int kNormalTag = 100;
constexpr int kLitTag = 101;
constexpr int kCdTag = 100;
constexpr float kAdDelay = 0.2f;
const char* const kAdKey = "lucky";

enum PRIZE_KIND { PRIZE_ITEM, PRIZE_GOLD, PRIZE_DIAMOND };
struct Prize {
    int drawEnd;   // draws below this (and at or above the previous cell's) land here
    PRIZE_KIND kind;
    int what;      // item index
    int count;
    int code;
};
constexpr Prize kPrizes[Pop_Lucky::kCellCnt] = {
    {12, PRIZE_ITEM, 0, 2, 0x02},          {22, PRIZE_ITEM, 1, 2, 0x12},
    {32, PRIZE_ITEM, 2, 2, 0x22},          {36, PRIZE_ITEM, 3, 4, 0x34},
    {38, PRIZE_GOLD, 0, 2000, 0x50007D0},  {42, PRIZE_ITEM, 4, 4, 0x44},
    {46, PRIZE_DIAMOND, 0, 20, 0x2000014}, {56, PRIZE_ITEM, 6, 2, 0x62},
    {66, PRIZE_ITEM, 7, 2, 0x72},          {78, PRIZE_ITEM, 5, 2, 0x52},
    {90, PRIZE_ITEM, 8, 4, 0x84},          {92, PRIZE_DIAMOND, 0, 50, 0x2000032},
    {96, PRIZE_GOLD, 0, 1000, 0x50003E8},  {100, PRIZE_DIAMOND, 0, 20, 0x2000014},
};

void show(eng::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

int Pop_Lucky::cellOfDraw(int r) {
    for (int i = 0; i < kCellCnt; ++i)
        if (r < kPrizes[i].drawEnd) return i;
    return kCellCnt - 1;
}

int Pop_Lucky::codeOfCell(int cell) { return (cell >= 0 && cell < kCellCnt) ? kPrizes[cell].code : 0; }

bool Pop_Lucky::initShow() {
    bindButtons(m_panel, kFirstButtonTag, BTN_CNT, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_cdText = findAs<eng::ui::Text>(m_buttons[BTN_AD], {kCdTag});
    eng::Node* wheel = findWidget(m_panel, {kWheelTag});
    for (int i = 0; i < kCellCnt; ++i) {
        m_cellNormal[i] = findWidget(wheel, {kFirstCellTag + i, kNormalTag});
        m_cellLit[i] = findWidget(wheel, {kFirstCellTag + i, kLitTag});
    }
    return true;
}

void Pop_Lucky::doEnterStart() {
    PopupFrame::doEnterStart();
    m_step = 0;
    m_startStep = -1;
    m_targetStep = -1;
    m_stepTime = 0;
    m_rwdCode = 0;
    updateShowButton(0);
    G_GameRun::getShared()->setBannerShow(0);
}

void Pop_Lucky::update(float dt) { updateShowButton(dt); }

void Pop_Lucky::updateShowButton(float dt) {
    const int lit = m_step % kCellCnt;
    for (int i = 0; i < kCellCnt; ++i) {
        show(m_cellLit[i], i == lit);
        show(m_cellNormal[i], i != lit);
    }
    if (m_targetStep > 0) {
        m_stepTime += dt;
        const int k = m_step - m_startStep;
        const int j = m_targetStep - m_step;
        float interval = 0.1f;
        if (k >= 0 && k < 5) interval = static_cast<float>(5 - k) * 0.1f + 0.1f;
        if (j >= 0 && j < 8) interval = static_cast<float>(8 - j) * 0.05f + 0.1f;
        if (m_stepTime > interval) {
            m_stepTime = 0;
            m_step += 1;
            if (m_step >= m_targetStep) {
                m_step = m_targetStep % kCellCnt;
                m_targetStep = -1;
                doGetReward(m_step);
            }
        }
        return;
    }
    const float cd = G_GD::getShared()->getBase()->m_luckyCd;
    show(m_buttons[BTN_FREE], cd <= 0);
    show(m_buttons[BTN_AD], cd > 0);
    if (cd > 0) {
        const int s = std::max(0, static_cast<int>(std::floor(cd)));
        setTextf(m_cdText, "%d:%02d", s / 60, s % 60);
    }
}

void Pop_Lucky::doStartTurn(bool) {
    if (m_targetStep > 0) return;   // one spin at a time: a running spin is never drawn again
    const int cell = cellOfDraw(G_Tools::getRandom(100u));
    m_step %= kCellCnt;
    m_startStep = m_step;
    m_targetStep = cell + kCellCnt * G_Tools::getRandom(3, 5);
    m_stepTime = 0;
    setTouchStop(true);
}

void Pop_Lucky::doGetReward(int cell) {
    if (cell < 0 || cell >= kCellCnt) return;
    const Prize& p = kPrizes[cell];
    G_GDBase* base = G_GD::getShared()->getBase();
    if (p.kind == PRIZE_ITEM)
        base->addItem(p.what, p.count, true);
    else
        base->addMoney(p.kind == PRIZE_GOLD ? G_GDBase::MONEY_GOLD : G_GDBase::MONEY_DIAMOND, p.count, true);
    m_rwdCode = p.code;
    if (Pop_GotShow* pop = Pop_GotShow::getShared()) pop->setIn(m_rwdCode, true);
    setTouchStop(false);
}

void Pop_Lucky::onAdAnswer(int result) {
    unschedule(kAdKey);
    if (result == 1) {
        setTouchStop(true);   // kept by the spin, dropped by its payment
        scheduleOnce([this](float) { doStartTurn(false); }, kAdDelay, kAdKey);
    } else {
        scheduleOnce([this](float) { G_GameRun::showTip_adFailed(this, eng::Vec2(512, 288)); }, kAdDelay, kAdKey);
    }
}

void Pop_Lucky::doTouchAction_btn(int index) {
    if (m_targetStep > 0) return;   // the wheel runs: nothing acts until it has paid
    switch (index) {
        case BTN_CLOSE:
            closeByButton();
            break;
        case BTN_FREE:
            if (G_GD::getShared()->getBase()->doLuckyFree()) doStartTurn(false);
            break;
        case BTN_AD:
            SMS_Charge::sms_playAds_reward(2, kAdType, [this](int result) { onAdAnswer(result); });
            break;
        default:
            break;
    }
}

}  // namespace Y_Arcade
