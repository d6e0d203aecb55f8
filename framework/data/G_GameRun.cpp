/*
 * Tracks the running round, the play-time limit and the screen's ad request for the rest of the
 * game. Time flows in through updateTimer, which drives the play-time count once initAnti has
 * switched it on. An ad request moves from idle to waiting in setBuyStart and to earned in
 * setBuySucc; setBuyOver must return it to idle before another can start.
 */
#include "framework/data/G_GameRun.h"

#include <cstring>

#include "eng/Actions.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"

namespace Y_Arcade {

G_GameRun* G_GameRun::s_pShared = nullptr;

G_GameRun* G_GameRun::getShared() {
    if (!s_pShared) {
        s_pShared = new G_GameRun();
        s_pShared->add2SharedPool();
    }
    return s_pShared;
}

G_GameRun::~G_GameRun() {
    // Clearing the pointer lets the next getShared build a new object instead of returning a
    // deleted one.
    if (s_pShared == this) s_pShared = nullptr;
}

void G_GameRun::reset() {
    m_runState = RUN_PLAYING;
    m_resultTime = 0;
    m_resultScore = 0;
    m_resultStage = 0;
    std::memset(m_resultStats, 0, sizeof(m_resultStats));
    m_reviveTimes = 0;
}

void G_GameRun::updateTimer(float dt) {
    m_eventPopTime += dt;
    updateAnti(dt);
}

void G_GameRun::initAnti() {
    m_antiState = 0;
    m_antiTimeDur = -1;
    m_antiTimeAcc = 0.0f;
    // Adults and languages other than 0 leave the state at 0, which makes updateAnti return at
    // once.
    if (SMS_Charge::sms_isAdult()) return;
    if (SMS_Charge::sms_getLanguage() != 0) return;
    m_antiState = 1;
    m_antiTimeDur = SMS_Charge::sms_getAntiTimeDur();
    eng::log("-----------1 antiTimeDur = %d", m_antiTimeDur);
    G_GDBase* base = G_GD::getShared()->getBase();
    // A negative report leaves the recorded play time as it was.
    if (m_antiTimeDur >= 0) base->setAntiTime(m_antiTimeDur, true);
    m_antiState = base->isAntiTimeOver() ? 2 : 1;
}

void G_GameRun::updateAnti(float dt) {
    if (m_antiState != 1) return;
    m_antiTimeAcc += dt;
    if (!(m_antiTimeAcc > kAntiAskPeriod)) return;
    const int dur = SMS_Charge::sms_getAntiTimeDur();
    eng::log("-----------2 antiTimeDur = %d", dur);
    G_GDBase* base = G_GD::getShared()->getBase();
    // After a reference of 600, a report of 600 adds the locally counted seconds, while 660
    // replaces the total and becomes the reference.
    if (dur < 0 || dur <= m_antiTimeDur) {
        base->addAntiTime(static_cast<int>(m_antiTimeAcc), true);
    } else {
        // The SDK counted more than it did last time: its count wins, and is the new reference.
        base->setAntiTime(dur, true);
        m_antiTimeDur = dur;
    }
    if (base->isAntiTimeOver()) m_antiState = 2;
    m_antiTimeAcc = 0.0f;
}

bool G_GameRun::isAntiEnable() const {
    // Bit 0 of the switch is read here and bit 1 in isHongbaoEnable, so a value of 3 turns on
    // both.
    return (SMS_Charge::getSwitchInfo(SMS_Charge::SWITCH_ANTI_HONGBAO) & 1) != 0;
}

bool G_GameRun::isHongbaoEnable() const {
    return (SMS_Charge::getSwitchInfo(SMS_Charge::SWITCH_ANTI_HONGBAO) & 2) != 0;
}

void G_GameRun::setBannerShow(int n) {
    // Only crossing zero reaches the SDK: 0 to 2 shows the banner, 2 to 1 does nothing, 1 to 0
    // hides it.
    const int old = m_bannerShow;
    m_bannerShow = n;
    if (old <= 0 && n > 0)
        SMS_Charge::sms_playAds_banner(true);
    else if (old > 0 && n <= 0)
        SMS_Charge::sms_playAds_banner(false);
}

bool G_GameRun::setBuyStart(int kind, int type, int value) {
    if (m_buyState != 0) return false;
    m_buyKind = kind;
    m_buyType = type;
    m_buyValue = value;
    if (!SMS_Charge::sms_isAdReady(kind)) return false;
    // Must be set before the call, because the answer may arrive during it and setBuySucc accepts
    // only a waiting request.
    m_buyState = 1;
    // The screen polls for the outcome, so the callback has nothing to do.
    SMS_Charge::sms_playAds_reward(kind, type, [](int) {});
    if (type != ADS_INTERSTITIAL) SMS_Charge::firebaseEvents(FIREBASE_AD_ASK, type, 0, 0, 0, 0);
    // A request the Java layer could not take has already been answered as not earned.
    return m_buyState == 1;
}

void G_GameRun::setBuySucc() {
    // An answer that comes after setBuyOver finds the state idle and is ignored.
    if (m_buyState == 1) m_buyState = 2;
}

void G_GameRun::setBuyOver() { m_buyState = 0; }

void G_GameRun::showTip_adFailed(eng::Node* parent, const eng::Vec2& pos) {
    if (!parent) return;
    eng::Sprite* tip = eng::Sprite::create("imgs/ad_no.png");
    if (!tip) return;
    tip->setPosition(pos);
    // Starts invisible and small for the fade and scale below; the sequence ends by removing the
    // sprite.
    tip->setOpacity(0);
    tip->setScale(0.3f);
    parent->addChild(tip, 200);
    tip->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::FadeIn::create(0.3), eng::ScaleTo::create(0.3, 1.2f)}),
        eng::ScaleTo::create(0.05, 1.0f),
        eng::Delay::create(1.5),
        eng::FadeOut::create(0.5),
        eng::RemoveSelf::create(),
    }));
}

}  // namespace Y_Arcade
