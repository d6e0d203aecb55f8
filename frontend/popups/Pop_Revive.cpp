/*
 * Offers a revive against a countdown. Entry picks the gold or the ad offer and opens it, the end
 * of the enter clip starts the looping sound and the give-up button's delay, and update counts
 * down and watches for the ad's success. Revive, give-up and time-out meet in decide, which closes
 * the offer, writes the run state and slides out. m_offerOpen guards these paths, so only the
 * first of them counts.
 */
#include "frontend/popups/Pop_Revive.h"

#include <algorithm>

#include "eng/Actions.h"
#include "eng/ProgressTimer.h"
#include "eng/Sprite.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kGroupTag = 200;
constexpr int kArmatureTag = 100;
constexpr int kTimeTextTag = 200;
constexpr int kRingHolderTag = 101;
constexpr int kBonusTag = 1000;
constexpr int kPriceTag = 283;
constexpr int kReviveAchi[] = {ACHI_REVIVE_0, ACHI_REVIVE_1, ACHI_REVIVE_2};
constexpr float kGiveUpDelay = 2.0f;
constexpr float kGrowTime = 0.2f;
}  // namespace

bool Pop_Revive::initShow() {
    bindButtons(m_panel, kFirstButtonTag, BTN_CNT, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_group = findWidget(m_panel, {kGroupTag});
    m_armature = findAs<eng::arm::Armature>(m_group, {kArmatureTag});
    m_timeText = findAs<eng::ui::Text>(m_group, {kTimeTextTag});
    m_bonusMark = findWidget(m_panel, {kBonusTag});
    m_priceText = findAs<eng::ui::Text>(m_buttons[BTN_GOLD], {kPriceTag});
    if (m_panel) m_panel->setCascadeOpacityEnabled(true);
    if (m_group) {
        m_group->setCascadeOpacityEnabled(true);
        eng::Node* holder = findWidget(m_group, {kRingHolderTag});
        eng::Sprite* picture = eng::Sprite::create("img/revive_prog.png");
        m_ring = picture ? eng::ProgressTimer::create(picture) : nullptr;
        if (m_ring) {
            m_ring->setKind(eng::ProgressTimer::Kind::Radial);
            m_ring->setReverse(true);
            m_ring->setCascadeOpacityEnabled(true);
            if (holder) m_ring->setPosition(holder->getPosition());
            m_group->addChild(m_ring);
        }
    }
    return true;
}

void Pop_Revive::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowButton();
    m_timeLeft = kTime;
    setTimeShow();
    if (eng::ui::Button* giveUp = m_buttons[BTN_GIVE_UP]) {
        // A grow sequence left from an earlier showing would otherwise scale the button up too
        // early. It stays at scale 0 until doEnterEnd starts a new one.
        giveUp->stopAllActions();
        giveUp->setVisible(true);
        giveUp->setScale(0.0f);
    }
    G_Music::getShared()->play_EF(MUSIC_EF_UI_CONTIUNE, false);
    m_timerSound = -1;
    m_offerOpen = true;
    SMS_Charge::firebaseEvents(FIREBASE_UI, 1, G_GameRun::getShared()->m_modeIdx, 0, 0, 0);
}

// Chooses between the gold and the ad offer. With one revive used the price is 500: 600 gold gives
// the gold button, while 450 gold with ad offers on gives the ad button and the bonus mark.
void Pop_Revive::resetShowButton() {
    if (m_armature) m_armature->animation()->playByIndex(0, -1, 0);
    G_GameRun* run = G_GameRun::getShared();
    const int n = run->m_reviveTimes;
    bool goldOffer = false;
    // From a count of 3 on the table has no entry, so m_price is left as it was and this block
    // makes no gold offer.
    if (n >= 0 && n < kPriceCnt) {
        m_price = kPrices[n];
        if (G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD) >= m_price) {
            setTextf(m_priceText, "-%d", m_price);
            goldOffer = true;
        }
    }
    if (!goldOffer && !run->m_adOffer) {
        // With ad offers off the gold button stays, labelled with the top price.
        setTextf(m_priceText, "-%d", kPrices[kPriceCnt - 1]);
        goldOffer = true;
    }
    if (m_buttons[BTN_AD]) m_buttons[BTN_AD]->setVisible(!goldOffer);
    if (m_buttons[BTN_GOLD]) m_buttons[BTN_GOLD]->setVisible(goldOffer);
    if (m_bonusMark) m_bonusMark->setVisible(!goldOffer);
}

void Pop_Revive::doEnterEnd() {
    PopupFrame::doEnterEnd();
    // The handle is kept so that doExitStart can stop the loop; -1 means no loop is held, which
    // keeps a second one from starting.
    if (m_timerSound < 0) m_timerSound = G_Music::getShared()->play_EF(MUSIC_EF_UI_CONTIUNE_TIMER, true);
    if (eng::ui::Button* giveUp = m_buttons[BTN_GIVE_UP])
        giveUp->runAction(eng::Sequence::create({eng::Delay::create(kGiveUpDelay), eng::ScaleTo::create(kGrowTime, 1.0f)}));
}

void Pop_Revive::setTimeShow() {
    // Scales the time left to percent: 7.5 of 10 seconds gives 75.
    if (m_ring) m_ring->setPercentage(m_timeLeft * 100.0f / kTime);
    // The cast cuts off the fraction, so 9.9 shows 9 and the last second shows 0.
    setTextf(m_timeText, "%d", static_cast<int>(m_timeLeft));
}

void Pop_Revive::update(float dt) {
    if (m_ring && m_ring->getParent()) m_ring->setOpacity(m_ring->getParent()->getDisplayedOpacity());
    G_GameRun* run = G_GameRun::getShared();
    // Checked before the touch test below, since the ad's answer must be taken even while the
    // popup is untouchable or sliding out. doRevive closes the offer, so the countdown is skipped
    // in the same frame.
    if (run->isBuySucc_ad() && run->m_buyType == ADS_REVIVE) {
        if (m_offerOpen) doRevive();
        run->setBuyOver();
    }
    if (!isTouchEnable() || !m_offerOpen) return;
    // Clamped so that a long frame can't push the ring or the text below zero.
    m_timeLeft = std::max(0.0f, m_timeLeft - dt);
    setTimeShow();
    if (m_timeLeft <= 0.0f) decide(G_GameRun::RUN_LOST);
}

void Pop_Revive::doTouchAction_btn(int index) {
    if (!m_offerOpen) return;
    switch (index) {
        case BTN_AD:
            // This only starts the request; the revive itself happens in update once the ad
            // reports success.
            G_GameRun::getShared()->setBuyStart(ADS_KIND_REWARD, ADS_REVIVE, 0);
            break;
        case BTN_GIVE_UP:
            decide(G_GameRun::RUN_LOST);
            break;
        case BTN_GOLD:
            // The payment's own result decides, not the check made at entry, because the gold may
            // have changed since. When it fails the offer stays open and the countdown goes on.
            if (G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, -m_price, true)) {
                doRevive();
            } else if (G_GameRun::getShared()->m_adOffer) {
                if (G_UINode* gift = PopRoles::get(PopRoles::POP_GIFT)) gift->setIn(kGiftCode, true);
            }
            break;
        default:
            break;
    }
}

// Shared by both ways of reviving. All three achievements gain 1, and only the last call (i = 2)
// passes true as its final argument.
void Pop_Revive::doRevive() {
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    for (size_t i = 0; i < sizeof kReviveAchi / sizeof kReviveAchi[0]; ++i)
        achi->addValue(kReviveAchi[i], 1, i + 1 == sizeof kReviveAchi / sizeof kReviveAchi[0]);
    // The mark is visible only with the ad offer, so its visibility tells an ad revive from a gold
    // one.
    if (m_bonusMark && m_bonusMark->isVisible()) {
        G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_DIAMOND, 1, true);
        if (Pop_GotShow* got = Pop_GotShow::getShared()) got->setIn(static_cast<int>(kBonusCode), true);
    }
    // Moves the next offer to the next price, for example from 300 to 500 after the first revive.
    G_GameRun::getShared()->m_reviveTimes += 1;
    decide(G_GameRun::RUN_REVIVE);
}

void Pop_Revive::decide(int runState) {
    // Closed first: from here on taps, the countdown and a late ad success change nothing more.
    m_offerOpen = false;
    G_GameRun::getShared()->m_runState = runState;
    setOut(true);
}

void Pop_Revive::doExitStart() {
    // The frame's exit step without unscheduling: this popup's update runs until the exit ends.
    G_UINode::doExitStart();
    // No handle is held if the exit starts before the enter clip has ended.
    if (m_timerSound >= 0) G_Music::getShared()->stop_EF(m_timerSound);
    m_timerSound = -1;
}

// Ends the update that doExitStart left running to follow the group's opacity and consume a late
// ad success.
void Pop_Revive::doExitEnd() {
    PopupFrame::doExitEnd();
    unscheduleUpdate();
}

}  // namespace Y_Arcade
