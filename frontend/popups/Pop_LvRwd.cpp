#include "frontend/popups/Pop_LvRwd.h"

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Doors.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_LvNext.h"

namespace Y_Arcade {

namespace {
constexpr int kMainTag = 100;
constexpr int kSecondTag = 101;
constexpr int kGroupTag = 200;
constexpr int kFigureTag = 100;
constexpr int kAmountTag = 200;
constexpr int kFirstPictureTag = 201;
enum BUTTON { BTN_CLOSE = 0, BTN_GO = 1 };
}  // namespace

int Pop_LvRwd::unlockModeOf(int n) {
    static const int kModes[kPictureCnt] = {0, 3, 2};
    return (n >= 0 && n < kPictureCnt) ? kModes[n] : -1;
}

int Pop_LvRwd::showReward(int code, eng::arm::Armature* figure, eng::ui::Text* amount, eng::Node* group,
                          eng::Node* const pictures[kPictureCnt]) {
    const int kind = kindOf(code);
    const int n = valueOf(code);
    int picture = -1;
    if (kind == RWD_GOLD || kind == RWD_DIAMOND) {
        if (figure && figure->animation()) figure->animation()->playByIndex(kind, -1, -1);
        setTextf(amount, "x%d", n);
        picture = 0;
    } else if (kind == RWD_MODE) {
        picture = n + 1;
    }
    if (group) group->setVisible(picture == 0);
    for (int i = 0; i < kPictureCnt; ++i)
        if (pictures[i]) pictures[i]->setVisible(picture == i + 1);
    return picture;
}

bool Pop_LvRwd::initShow() {
    m_main = findWidget(m_panel, {kMainTag});
    m_second = findWidget(m_panel, {kSecondTag});
    m_group = findWidget(m_main, {kGroupTag});
    m_figure = findAs<eng::arm::Armature>(m_group, {kFigureTag});
    m_amount = findAs<eng::ui::Text>(m_group, {kAmountTag});
    for (int i = 0; i < kPictureCnt; ++i) m_pictures[i] = findWidget(m_main, {kFirstPictureTag + i});
    auto act = [this](int i) { doTouchAction_btn(i); };
    bindButtons(m_main, kFirstButtonTag, 2, nullptr, act);
    if (m_second) bindButtons(m_second, kFirstButtonTag, 2, nullptr, act);
    return true;
}

void Pop_LvRwd::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
}

void Pop_LvRwd::doEnterEnd() {
    PopupFrame::doEnterEnd();
    SMS_Charge::sms_playAds_native(true);
}

void Pop_LvRwd::resetShowButton() {
    m_rwdKind = kindOf(m_showIndex);
    m_rwdValue = valueOf(m_showIndex);
    showReward(m_showIndex, m_figure, m_amount, m_group, m_pictures);
    if (m_main) m_main->setVisible(true);
    if (m_second) m_second->setVisible(false);
}

void Pop_LvRwd::doTouchAction_btn(int index) {
    if (index == BTN_CLOSE) {
        SMS_Charge::firebaseEvents(FIREBASE_UI, 2, 0, 0, 0, 0);
        const int code = m_showIndex;
        setOut(
            [code] {
                if (Pop_LvNext* next = Pop_LvNext::getShared()) next->setIn(code, true);
            },
            true);
    } else if (index == BTN_GO) {
        const int mode = m_rwdKind == RWD_MODE ? unlockModeOf(m_rwdValue) : -1;
        if (mode >= 0) {
            G_GameRun::getShared()->m_modeIdx = mode;
            if (const auto& door = G_Doors::get().prepareFromLevels) door();
        }
        setOut(true);
    }
}

}  // namespace Y_Arcade
