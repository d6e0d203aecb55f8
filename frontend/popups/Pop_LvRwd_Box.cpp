#include "frontend/popups/Pop_LvRwd_Box.h"

#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/LvRwdBoxNode.h"

namespace Y_Arcade {

namespace {
constexpr int kBoxItems[] = {0, 1, 2};   // snake shield, double food, magnet
constexpr int kModePictureCnt = 4;
constexpr int kUnlockByChest = 2;        // ModeData::unlockKind of the modes a chest opens
constexpr int kItemCnt = 9;
}  // namespace

bool Pop_LvRwd_Box::initShow() {
    initChest(LvRwdBoxNode::create());
    return true;
}

void Pop_LvRwd_Box::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
    if (m_node) m_node->clearRwd();
    creditContents(m_showIndex);
    restartNode();
}

void Pop_LvRwd_Box::doEnterEnd() {
    PopupFrame::doEnterEnd();
    SMS_Charge::sms_playAds_native(true);
}

void Pop_LvRwd_Box::doExitStart() {
    PopupFrame::doExitStart();
    SMS_Charge::sms_playAds_native(false);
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

}  // namespace Y_Arcade
