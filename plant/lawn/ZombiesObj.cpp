/*
 * Creates a zombie from its type's table values and turns slow time, dizzy time and hits into
 * visible effects. initData() must run before initView(), which needs the type for the figure. The
 * timers are only stored here: whoever counts them down does so through the setters, which compare
 * old and new values to notice when an effect begins or ends.
 */
#include "plant/lawn/ZombiesObj.h"

#include "eng/CallFunc.h"
#include "eng/Sequence.h"
#include "eng/TintTo.h"
#include "eng/db/Display.h"
#include "framework/G_Tools.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/lawn/TintBack.h"

ZombiesObj::~ZombiesObj() = default;

ZombiesObj* ZombiesObj::createZombies(int type) {
    return make<ZombiesObj>([type](ZombiesObj* z) {
        z->m_type = type;
        z->initData();
    });
}

void ZombiesObj::initData() {
    m_gameData = GameData::getInstance();
    m_state = STATE_WALK;
    m_attackPower = m_gameData->getZombiesAttackPower(m_type);
    m_attackRange = m_gameData->getZombiesAttackRange(m_type);
    m_currSpeed = m_gameData->getZombiesMoveSpeed(m_type);
    m_currHp = m_gameData->getZombiesHp(m_type, FileData::getInstance()->getCurrLeve());
    m_slowTime = m_dizzyTime = 0;
    m_isActivate = true;
    m_isHitFlash = false;
}

void ZombiesObj::initView() {
    m_armature = buildFigure(Y_Arcade::G_Tools::makeStr("zombies%02d", m_type), "run01", 0);
    if (m_armature) addChild(m_armature);
    m_dizzyEffect = buildFigure("tx_yun", "tx_yun", 0);
    if (m_dizzyEffect) {
        m_dizzyEffect->setPosition(m_type <= 3 ? eng::Vec2{-30, 170} : eng::Vec2{-70, 240});
        addChild(m_dizzyEffect);
        m_dizzyEffect->setVisible(false);
    }
    setTag(m_type + 100);
}

void ZombiesObj::setSlowTime(float t) {
    if (m_armature) {
        // Only crossing zero changes the tint: 0 to 3 turns blue, 3 to 2 changes nothing, 2 to 0
        // turns white. The old value is needed for this, so m_slowTime is stored afterwards.
        if (t > 0 && m_slowTime <= 0) m_armature->setColor(kSlowTint);
        else if (t <= 0 && m_slowTime > 0) m_armature->setColor(eng::Color3B::white());
    }
    m_slowTime = t;
    if (m_armature) m_armature->animation()->setTimeScale(t > 0 ? 0.5f : 1.0f);
}

void ZombiesObj::setDizzyTime(float t) {
    if (m_dizzyEffect) m_dizzyEffect->setVisible(t > 0);
    const float before = m_dizzyTime;
    m_dizzyTime = t;
    // Only the start of dizziness switches animation and state, so counting down or prolonging it
    // does not restart the animation. When the time runs out only the effect is hidden; the state
    // is left to the caller.
    if (t > 0 && before <= 0) {
        if (m_armature) m_armature->animation()->play("stand01", -1);
        setState(STATE_DIZZY);
    }
}

void ZombiesObj::playBeHit() {
    // A hit during a running flash starts no second one, so two tints never compete for the
    // colour. The sequence's last step clears the flag after 0.2 s.
    if (m_isHitFlash) return;
    m_isHitFlash = true;
    eng::Node* target = m_armature ? static_cast<eng::Node*>(m_armature) : this;
    target->runAction(eng::Sequence::create(
        {eng::TintTo::create(kFlashHalf, kHitTint.r, kHitTint.g, kHitTint.b),
         TintBack::create(kFlashHalf, [this] { return m_slowTime > 0 ? kSlowTint : eng::Color3B::white(); }),
         eng::CallFunc::create([this] { m_isHitFlash = false; })}));
}
