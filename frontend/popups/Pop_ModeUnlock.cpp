#include "frontend/popups/Pop_ModeUnlock.h"

#include "eng/ui/Button.h"
#include "framework/G_Doors.h"
#include "framework/G_ModeTable.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kGroupTag = 100;
constexpr int kPicturesTag = 200;
constexpr int kFirstPictureTag = 100;
enum BUTTON { BTN_CLOSE = 0, BTN_VIRUS = 1, BTN_AD = 2, BTN_GOLD = 3 };
}  // namespace

int Pop_ModeUnlock::modeOf(int code) {
    return (code >= 0 && code < kCodeCnt) ? G_ModeTable::modeOfUnlockCode(code) : -1;
}

bool Pop_ModeUnlock::initShow() {
    eng::Node* group = findWidget(m_panel, {kGroupTag});
    bindButtons(group, kFirstButtonTag, 4, m_buttons, [this](int i) { doTouchAction_btn(i); });
    eng::Node* pictures = findWidget(group, {kPicturesTag});
    for (int i = 0; i < kCodeCnt; ++i) m_pictures[i] = findWidget(pictures, {kFirstPictureTag + i});
    return true;
}

void Pop_ModeUnlock::doEnterStart() {
    G_Screen::doEnterStart();
    resetShowButton();
}

void Pop_ModeUnlock::resetShowButton() {
    const bool adOffer = G_GameRun::getShared()->m_adOffer;
    if (m_buttons[BTN_AD]) m_buttons[BTN_AD]->setVisible(adOffer);
    if (m_buttons[BTN_GOLD]) m_buttons[BTN_GOLD]->setVisible(!adOffer);
    for (int i = 0; i < kCodeCnt; ++i)
        if (m_pictures[i]) m_pictures[i]->setVisible(i == m_showIndex);
}

void Pop_ModeUnlock::doTouchAction_btn(int index) {
    const int mode = modeOf(m_showIndex);
    switch (index) {
        case BTN_CLOSE:
            closeByButton();
            break;
        case BTN_VIRUS:
            setOut(true);
            if (const auto& door = G_Doors::get().goVirusLevels) door();
            break;
        case BTN_AD:
            if (mode >= 0) G_GameRun::getShared()->setBuyStart(ADS_KIND_REWARD, ADS_MODE_UNLOCK, mode);
            setOut(true);
            break;
        case BTN_GOLD: {
            G_GD* gd = G_GD::getShared();
            if (mode < 0) return;
            // A mode that is open already costs nothing.
            if (gd->getMode()->isLocked(mode)) {
                if (!gd->getBase()->addMoney(G_GDBase::MONEY_GOLD, -kUnlockGold, true)) return;
                gd->getMode()->setUnlock(mode);
            }
            if (const auto& door = G_Doors::get().modesChanged) door();
            setOut(true);
            break;
        }
        default:
            break;
    }
}

}  // namespace Y_Arcade
