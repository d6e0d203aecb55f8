#include "frontend/popups/Pop_LvRwd_Box.h"

#include "eng/ScaleTo.h"
#include "eng/ui/Button.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/LvRwdBoxNode.h"
#include "frontend/popups/Pop_LvNext.h"

namespace Y_Arcade {

namespace {
constexpr int kHolderTag = 100;
constexpr int kBoxItems[] = {0, 1, 2};   // snake shield, double food, magnet
constexpr int kModePictureCnt = 4;
constexpr int kUnlockByChest = 2;        // ModeData::unlockKind of the modes a chest opens
constexpr int kItemCnt = 9;
}  // namespace

bool Pop_LvRwd_Box::initShow() {
    bindButtons(m_panel, kFirstButtonTag, BTN_CNT, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_node = LvRwdBoxNode::create();
    if (m_node) {
        m_node->m_owner = this;
        m_node->setPosition(0, 0);
        if (eng::Node* holder = findWidget(m_panel, {kHolderTag}))
            holder->addChild(m_node);
        else
            m_node = nullptr;
    }
    return true;
}

void Pop_LvRwd_Box::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
    if (m_node) m_node->clearRwd();
    creditContents(m_showIndex);
    if (m_node)
        m_node->restart();
    else
        setOpenStep(kFinishStep);
}

void Pop_LvRwd_Box::doEnterEnd() {
    PopupFrame::doEnterEnd();
    SMS_Charge::sms_playAds_native(true);
}

void Pop_LvRwd_Box::doExitStart() {
    PopupFrame::doExitStart();
    SMS_Charge::sms_playAds_native(false);
}

void Pop_LvRwd_Box::update(float dt) {
    if (m_node) m_node->update(dt);
}

void Pop_LvRwd_Box::resetShowButton() {
    G_GameRun* run = G_GameRun::getShared();
    const int mode = run->m_modeIdx;
    const int best = G_GD::getShared()->getMode()->getValue(mode, G_GDMode::VALUE_STAGE_BEST);
    const int count = mode == ModeData::MODE_DIFFERENCES ? 0 : Pop_LvNext::levelCountOf(mode, 0);
    m_nextLv = (best >= 0 && best < count) ? best : -1;
    for (int i : {BTN_CLOSE, BTN_NEXT})
        if (m_buttons[i]) m_buttons[i]->setVisible(false);
    if (eng::ui::Button* open = m_buttons[BTN_OPEN]) {
        open->stopAllActions();
        open->setVisible(true);
        open->setScale(0);
    }
}

void Pop_LvRwd_Box::creditContents(int code) {
    G_GD* gd = G_GD::getShared();
    if (code == BOX_ITEMS) {
        for (int item : kBoxItems) {
            gd->getBase()->addItem(item, 1, true);
            if (m_node) m_node->addRwd(LvRwdBoxNode::RWD_ITEM, item, 1);
        }
    } else if (code == BOX_MODES) {
        for (int m = 0; m < G_GDMode::kModeCnt; ++m) {
            auto* row = dynamic_cast<ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, m));
            if (row && row->unlockKind == kUnlockByChest) gd->getMode()->setUnlock(m);
        }
        for (int i = 0; i < kModePictureCnt; ++i)
            if (m_node) m_node->addRwd(LvRwdBoxNode::RWD_PICTURE, i, 0);
    } else {
        const int item = G_Tools::getRandom(static_cast<unsigned>(kItemCnt));
        gd->getBase()->addItem(item, 1, true);
        if (m_node) m_node->addRwd(LvRwdBoxNode::RWD_ITEM, item, 1);
    }
}

void Pop_LvRwd_Box::growIn(eng::ui::Button* button) {
    if (!button) return;
    button->runAction(eng::ScaleTo::create(kScaleTime, 1.0f));
}

void Pop_LvRwd_Box::growOpenButton() { growIn(m_buttons[BTN_OPEN]); }

void Pop_LvRwd_Box::setOpenStep(int step) {
    if (step != kFinishStep) return;
    for (int i : {BTN_CLOSE, BTN_NEXT}) {
        eng::ui::Button* b = m_buttons[i];
        if (!b || (i == BTN_NEXT && m_nextLv < 0)) continue;
        b->setVisible(true);
        b->setScale(0);
        growIn(b);
    }
    if (m_buttons[BTN_OPEN]) m_buttons[BTN_OPEN]->setVisible(false);
}

void Pop_LvRwd_Box::doTouchAction_btn(int index) {
    switch (index) {
        case BTN_OPEN: {
            if (!m_node) break;
            const int state = m_node->getState();
            if ((state != LvRwdBoxNode::BOX_WAIT && state != LvRwdBoxNode::BOX_OPENED) ||
                m_node->getOpenIdx() >= m_node->getRwdCnt())
                break;
            m_node->setOpen();
            if (eng::ui::Button* open = m_buttons[BTN_OPEN]) {
                open->runAction(eng::ScaleTo::create(kScaleTime, 0.0f));
            }
            break;
        }
        case BTN_CLOSE:
            closeByButton();
            break;
        case BTN_NEXT: {
            const int lv = m_nextLv;
            setOut([lv] { Pop_LvNext::startLevel(lv); }, true);
            break;
        }
        default:
            break;
    }
}

}  // namespace Y_Arcade
