/*
 * Draws a seven-day sign-in card from the save data and pays the reward of the day that is tapped.
 * Entering rebuilds stamps, colours, markers and countdown in one pass; a tap then changes just
 * the widgets of its own day. doGot() records the sign-in before giveReward() credits anything,
 * and gold days also start a coin flight that blocks touches. The per-frame update refreshes the
 * countdown and lifts that block once the coin layer is empty.
 */
#include "frontend/pages/UI_SignIn.h"

#include <cstdio>
#include <string>

#include "eng/ScaleTo.h"
#include "eng/Sprite.h"
#include "eng/TintTo.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_FlyGold.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kDayAreaTag = 100;
constexpr int kFirstDayTag = 300;
constexpr int kMarker0Tag = 200;
constexpr int kMarker1Tag = 500;
constexpr int kStampLayerTag = 400;
constexpr int kCountdownTag = 600;
constexpr int kCoinLayerTag = 200;
constexpr int kStampZ = 1000;
constexpr float kStampTime = 0.2f;
const char* const kStampImage = "img/sign_in_got.png";
const eng::Color3B kSigned{48, 48, 48};
const eng::Color3B kOpen{255, 255, 255};
const eng::Vec2 kCountdownShift{-1, -100};

// Gold of the gold days (0 for the others).
constexpr int kDayGold[UI_SignIn::kDayCnt] = {500, 0, 0, 2000, 0, 3000, 5000};

G_GDBase* base() { return G_GD::getShared()->getBase(); }

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

bool UI_SignIn::initShow() {
    eng::Node* area = findWidget(m_panel, {kDayAreaTag});
    for (int i = 0; i < kDayCnt; ++i) {
        m_days[i] = findAs<eng::ui::Button>(area, {kFirstDayTag + i});
        bindButton(m_days[i], kFirstDayTag, [this](int day) { doGot(day); });
        if (m_days[i]) m_days[i]->setZoomScale(0);
    }
    m_marker0 = findWidget(area, {kMarker0Tag});
    m_marker1 = findWidget(area, {kMarker1Tag});
    m_stamps = findWidget(area, {kStampLayerTag});
    m_countdown = findAs<eng::ui::Text>(area, {kCountdownTag});
    m_coinLayer = findWidget(m_panel, {kCoinLayerTag});
    return true;
}

int UI_SignIn::nextDay() { return base()->m_signCount % kDayCnt; }

bool UI_SignIn::isSignable() { return base()->hasNewSign(); }

// nextDay() is 0 both before the first day and after the seventh. With a count of 7 and no sign-in
// open this returns 7, so the full card stays up; once signing is open again it returns 0 and the
// card starts empty.
int UI_SignIn::stampedDays() {
    const int d = nextDay();
    return (d == 0 && !isSignable()) ? kDayCnt : d;
}

// Subtracts from 24:00:00 with the borrows done by case, so that no field shows 60. 213015 gives
// 02:29:45, 213000 gives 02:30:00 and 210000 gives 03:00:00; midnight itself gives 24:00:00.
std::string UI_SignIn::countdownText(int t) {
    const int hh = t / 10000, mm = t / 100 % 100, ss = t % 100;
    int h, m, s;
    if (ss > 0) {
        h = 23 - hh, m = 59 - mm, s = 60 - ss;
    } else if (mm > 0) {
        h = 23 - hh, m = 60 - mm, s = 0;
    } else {
        h = 24 - hh, m = 0, s = 0;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

// Feeds the reward display and credits nothing, so a changed reward must be changed in
// giveReward() too. The days that return -1 are those with gold in kDayGold, for which
// giveReward() returns before asking for a code.
int UI_SignIn::rewardCode(int day) {
    switch (day) {
        case 1:
            return (1 << 24) + kSignSkin;
        case 2:
            return 2;
        case 4:
            return (0x51 << 16) + (0x41 << 8) + 0x31;
        default:
            return -1;
    }
}

void UI_SignIn::addStamp(int day, bool grow) {
    if (!m_stamps || !m_days[day]) return;
    eng::Sprite* stamp = eng::Sprite::create(kStampImage);
    if (!stamp) return;
    // The button's position is used unconverted, so the stamp layer must share the buttons'
    // coordinate space.
    stamp->setPosition(m_days[day]->getPosition());
    m_stamps->addChild(stamp, kStampZ);
    if (grow) {
        stamp->setScale(0);
        stamp->runAction(eng::ScaleTo::create(kStampTime, 1.0f));
    }
}

void UI_SignIn::doEnterStart() {
    G_Screen::doEnterStart();
    resetShowInfo();
}

void UI_SignIn::resetShowInfo() {
    if (m_stamps) m_stamps->removeAllChildren();
    const int n = stampedDays();
    const int d = nextDay();
    const bool signable = isSignable();
    for (int i = 0; i < kDayCnt; ++i) {
        if (i < n) addStamp(i, false);
        // Every button is disabled here first; the open day alone is enabled again below.
        if (m_days[i]) {
            m_days[i]->setColor(i < n ? kSigned : kOpen);
            m_days[i]->setEnabled(false);
        }
    }
    setShown(m_marker0, signable);
    setShown(m_marker1, signable);
    if (signable && m_days[d]) {
        if (m_marker0) m_marker0->setPosition(m_days[d]->getPosition());
        if (m_marker1) m_marker1->setPosition(m_days[d]->getPosition());
        m_days[d]->setEnabled(true);
    }
    // The countdown sits at the day that follows the open one, or at the next unsigned day when
    // none is open. With count 9 and signing open, n is 2 and the index 3; with count 7 and
    // signing closed, n is 7 and the modulo wraps to 0.
    eng::ui::Button* under = m_days[(n + (signable ? 1 : 0)) % kDayCnt];
    if (m_countdown && under) m_countdown->setPosition(under->getPosition() + kCountdownShift);
    if (m_coinLayer) m_coinLayer->removeAllChildren();
    m_coinsFlying = 0;
    updateShowInfo(true);
}

void UI_SignIn::update(float) { updateShowInfo(false); }

void UI_SignIn::updateShowInfo(bool force) {
    const int t = G_Tools::getCurrentTime(0);
    if (force || t != m_shownTime) {
        m_shownTime = t;
        if (m_countdown) m_countdown->setString(countdownText(t));
    }
    // m_coinsFlying is a 0/1 flag here, not a number of coins. A missing coin layer counts as
    // empty, so the touch stop is still lifted.
    if (m_coinsFlying == 1 && (!m_coinLayer || m_coinLayer->getChildrenCount() == 0)) {
        m_coinsFlying = 0;
        setTouchStop(false);
    }
}

void UI_SignIn::doGot(int k) {
    // Paid once a date, and only for the day the cycle has reached.
    if (k < 0 || k >= kDayCnt || k != nextDay() || !isSignable()) return;
    // From here on k names the day, not nextDay(), which is derived from the saved sign-in count.
    base()->doSign();
    setShown(m_marker0, false);
    setShown(m_marker1, false);
    addStamp(k, true);
    if (m_days[k]) {
        // Fades to the same grey that resetShowInfo() sets at once for signed days.
        m_days[k]->runAction(eng::TintTo::create(kStampTime, kSigned.r, kSigned.g, kSigned.b));
        m_days[k]->setEnabled(false);
    }
    giveReward(k);
}

// Indexes kDayGold without a check, so k must be 0 to 6, as doGot() ensures.
void UI_SignIn::giveReward(int k) {
    G_GDBase* b = base();
    if (kDayGold[k] > 0) {
        // The gold is credited before the coins start, so the flight is mere show and cutting it
        // short loses nothing.
        b->addMoney(G_GDBase::MONEY_GOLD, kDayGold[k], true);
        const eng::Vec2 from = m_days[k] ? m_days[k]->getPosition() : eng::Vec2{0, 0};
        UI_Menu* menu = UI_Menu::getShared();
        const eng::Vec2 to = menu ? menu->m_goldIconPos : eng::Vec2{0, 0};
        if (m_coinLayer) G_FlyGold::flyGolds_boom(m_coinLayer, from, to, kCoinCnt);
        m_coinsFlying = 1;
        setTouchStop(true);
        return;
    }
    switch (k) {
        case 1:
            G_GD::getShared()->getSnake()->doSkinGot(kSignSkin);
            // The skin is saved by this explicit call, while the money and item calls pass true
            // instead.
            b->save();
            break;
        case 2:
            b->addItem(0, 2, true);
            break;
        case 4:
            b->addItem(3, 1, true);
            b->addItem(4, 1, true);
            b->addItem(5, 1, true);
            break;
        default:
            break;
    }
    if (Pop_GotShow* show = Pop_GotShow::getShared()) show->setIn(rewardCode(k), true);
}

}  // namespace Y_Arcade
