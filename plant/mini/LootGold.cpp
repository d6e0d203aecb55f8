/*
 * Runs a piece of loot through three states: flight, wait and collection. The thrower creates the
 * piece, places it, then calls launch, which works out the arc; update moves the piece by a closed
 * formula of the elapsed time and switches state when m_timer reaches m_duration. Collection
 * leaves movement to an action whose end calls arrive, where the purse is credited and the
 * listener told.
 */
#include "plant/mini/LootGold.h"

#include <cmath>
#include <new>

#include "eng/CallFunc.h"
#include "eng/MoveTo.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "framework/G_Tools.h"
#include "plant/data/FileData.h"
#include "plant/data/GameMusic.h"
#include "plant/mini/LootListener.h"

using Y_Arcade::G_Tools;

namespace {
constexpr int kCollectSound = 25;
}

LootGold* LootGold::create() {
    LootGold* n = new (std::nothrow) LootGold();
    if (n && n->init()) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

LootGold::~LootGold() = default;

bool LootGold::init() {
    if (!eng::Node::init()) return false;
    m_kind = G_Tools::getRandom(2u) == 1 ? KIND_SUN : KIND_COIN;
    const bool sun = m_kind == KIND_SUN;
    if (eng::Sprite* img = eng::Sprite::create(sun ? "imgs/sun.png" : "imgs/gold.png")) {
        img->setScale(sun ? 0.5f : 1.0f);
        img->setPosition(eng::Vec2{0, 0});
        addChild(img);
    }
    // Call launch before the first frame: with m_duration still 0, update would land the piece at
    // (0, 0) at once.
    scheduleUpdate();
    return true;
}

void LootGold::launch(LootListener* listener, eng::Sprite* shadow, float landX, float groundY, float flightTime,
                      float arcHeight, eng::Vec2 sunTarget, eng::Vec2 moneyTarget) {
    m_listener = listener;
    m_shadow = shadow;
    m_state = STATE_FLY;
    m_timer = 0;
    m_landX = landX;
    m_groundY = groundY;
    m_sunTarget = sunTarget;
    m_moneyTarget = moneyTarget;
    m_duration = flightTime;
    m_start = getPosition();
    m_vx = (m_landX - m_start.x) / m_duration;
    // With gravity -k*k, a climb of height a takes sqrt(2a)/k and the fall from the top takes
    // sqrt(below)/k, so k makes both fill m_duration. Start 384 above the ground, a = 128, 0.5 s:
    // the roots are 16 and 32, k = 96, m_g = -9216, m_vy = 1536; the piece rises for 1/6 s and
    // falls for 1/3 s. flightTime must be above 0.
    const double a = arcHeight;
    const double below = std::max(0.0, 2 * (double(m_start.y) - groundY + a));
    const double k = (std::sqrt(2 * a) + std::sqrt(below)) / m_duration;
    m_g = -k * k;
    m_vy = std::sqrt(-2 * a * m_g);
}

void LootGold::update(float dt) {
    m_timer += dt;
    if (m_state == STATE_FLY) {
        if (m_timer < m_duration) {
            const double t = m_timer;
            setPosition(eng::Vec2{m_start.x + m_vx * m_timer, float(m_start.y + m_g * t * t / 2 + m_vy * t)});
        } else {
            m_state = STATE_WAIT;
            m_timer = 0;
            m_duration = G_Tools::getRandom(300, 600) / 100.0f;
            setPosition(eng::Vec2{m_landX, m_groundY});
        }
    } else if (m_state == STATE_WAIT) {
        if (m_timer >= m_duration) doCollect();
    }
    followShadow();
}

void LootGold::followShadow() {
    if (!m_shadow) return;
    m_shadow->setPosition(eng::Vec2{getPosition().x, m_shadow->getPosition().y});
    m_shadow->setScale(1 - std::fabs(getPosition().y - m_groundY) / 500);
}

void LootGold::doCollect() {
    // Leaving STATE_WAIT first keeps update and a later tap from collecting the piece twice.
    m_state = STATE_COLLECT;
    m_timer = 0;
    m_duration = 0;
    const eng::Vec2 target = m_kind == KIND_SUN ? m_sunTarget : m_moneyTarget;
    stopAllActions();
    const eng::Vec2 d = target - getPosition();
    // The speed is constant, so the time grows with distance: 1000 points take 0.5 s.
    const double time = std::sqrt(double(d.x) * d.x + double(d.y) * d.y) / kCollectSpeed;
    runAction(eng::Sequence::create({eng::MoveTo::create(time, target), eng::CallFunc::create([this] { arrive(); })}));
    GameMusic::getInstance()->playEffect(kCollectSound, false);
}

void LootGold::arrive() {
    FileData* fd = FileData::getInstance();
    if (m_kind == KIND_SUN) fd->addSunShine(kSunValue);
    else fd->addMoney(kCoinValue);
    retain();   // the last hold may be the parent's
    // The listener holds a bare pointer, so it must drop it before the removal below can free the
    // piece.
    if (m_listener) m_listener->removeLootGold(this);
    if (m_shadow) m_shadow->removeFromParent();
    m_shadow = nullptr;
    removeFromParent();
    release();
}
