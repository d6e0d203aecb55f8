/*
 * Runs a rope zombie as a small state machine on top of a damped swing. update() first advances
 * the swing, then the current state, and last places the figure and its shadow from m_zombiePos.
 * setHit() only gives the rope a push and picks the next state; the moves from flying to dying,
 * dead and faded happen in update(). Rope, zombie and shadow may each be absent, and the states
 * from flying onward still run through.
 */
#include "plant/mini/LineZomb.h"

#include <cmath>
#include <new>

#include "eng/CallFunc.h"
#include "eng/FadeOut.h"
#include "eng/Hide.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"
#include "framework/G_Tools.h"
#include "plant/data/GameMusic.h"

using Y_Arcade::G_Tools;

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kMaxAngle = kPi / 6;
constexpr int kDieSound = 27;
constexpr int kHitSound = 28;
}  // namespace

LineZomb* LineZomb::create() {
    LineZomb* n = new (std::nothrow) LineZomb();
    if (n && n->init()) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

LineZomb::~LineZomb() = default;

bool LineZomb::init() {
    if (!eng::Node::init()) return false;
    eng::db::Factory* factory = eng::db::Factory::shared();
    if ((m_rope = factory->buildDisplay("hvq_line"))) {
        m_rope->animation()->play("stand", 0);
        m_rope->setPosition(eng::Vec2{0, 0});
        addChild(m_rope);
        m_tail = m_rope->armature()->bone("boneTail");
        for (int i = 0; i < kRopeBones; ++i)
            m_ropeBones[i] = m_rope->armature()->bone(G_Tools::makeStr("line_%d", 100 + i));
    }
    const int kind = G_Tools::getRandom(3u) + 1;
    if ((m_zombie = factory->buildDisplay(G_Tools::makeStr("hvq_zombies%02d", kind)))) {
        // The tail bone has to be looked up before this; without a rope the zombie hangs at the
        // node's origin.
        m_zombiePos = hangPoint();
        m_zombie->setPosition(m_zombiePos);
        m_zombie->setScaleX(G_Tools::getRandom(2u) != 0 ? -1 : 1);
        m_body = m_zombie->armature()->bone("body2");
        addChild(m_zombie);
    }
    m_angle = m_velocity = 0;
    m_hitCount = 0;
    m_state = STATE_STAND;
    m_timer = 0;
    if (m_zombie) m_zombie->animation()->play("stand", 0);
    return true;
}

eng::Vec2 LineZomb::hangPoint() const {
    const eng::Vec2 rope = m_rope ? m_rope->getPosition() : eng::Vec2{0, 0};
    return (m_tail ? m_tail->globalPosition() : eng::Vec2{0, 0}) + rope;
}

eng::Vec2 LineZomb::getHitPoint() const {
    const eng::Vec2 body = m_body ? m_body->globalPosition() : eng::Vec2{0, 0};
    // m_zombiePos is relative to this node, so the node's own position is added to reach the
    // parent's space.
    return m_zombiePos + body + getPosition();
}

void LineZomb::setState(int state) {
    m_state = state;
    // Restarting the timer makes it measure the time spent in the current state. This comes before
    // the null check so that states advance without a figure too.
    m_timer = 0;
    if (!m_zombie) return;
    switch (state) {
    case STATE_STAND: m_zombie->animation()->play("stand", 0); break;
    case STATE_HIT: m_zombie->animation()->play("hit", 1); break;
    case STATE_FLY: m_zombie->animation()->play("fly", 0); break;
    case STATE_DIE:
        m_zombie->animation()->play("die", 1);
        GameMusic::getInstance()->playEffect(kDieSound, false);
        break;
    default: break;
    }
}

void LineZomb::setHit() {
    // The push goes further out on the side where the rope already is; at rest (angle 0) it goes
    // to the positive side.
    m_velocity = m_angle < 0 ? -0.02f : 0.02f;
    setState(STATE_HIT);
    // The counter is compared before it is raised: the fifth hit sees 4, which equals kHitsToFall
    // - 1, and flying replaces the hit state just set.
    if (m_hitCount++ >= kHitsToFall - 1) setState(STATE_FLY);
    GameMusic::getInstance()->playEffect(kHitSound, false);
}

void LineZomb::updateAngle() {
    m_angle += m_velocity;
    const float c = 0.005f * std::sin(m_angle);
    // The pull toward the centre is half as strong again while swinging outward, which makes the
    // swing die down. At angle 0.1, c is about 0.0005: an outward speed of 0.02 drops to 0.01925,
    // an inward one of -0.02 grows only to -0.0205.
    m_velocity -= m_velocity * c > 0 ? 1.5f * c : c;
    if (m_angle > kMaxAngle || m_angle < -kMaxAngle) {
        m_angle = m_angle > 0 ? kMaxAngle : -kMaxAngle;
        m_velocity = 0;
    }
    // Stops the rope within half a degree of the centre when it moves inward by less than a
    // quarter degree per frame. A fresh push of 0.02 (about 1.1 degrees) leaves this zone in its
    // first frame.
    if ((m_angle >= 0 && m_angle < kPi / 360 && m_velocity > -kPi / 720 && m_velocity <= 0) ||
        (m_angle > -kPi / 360 && m_angle <= 0 && m_velocity >= 0 && m_velocity < kPi / 720)) {
        m_angle = 0;
        m_velocity = 0;
    }
    float r = m_angle;
    for (eng::db::DbBone* bone : m_ropeBones) {
        // Each bone turns three quarters as much as the one before: 0.1 gives 0.075, then 0.05625.
        // The scaling precedes the null check, so a missing bone does not alter the others.
        r *= 0.75f;
        if (!bone) continue;
        bone->setOffsetRotation(r);
        bone->invalidate();
    }
}

void LineZomb::update(float dt) {
    updateAngle();
    m_timer += dt;
    switch (m_state) {
    case STATE_STAND:
    case STATE_HIT:
        m_zombiePos = hangPoint();
        if (m_state == STATE_HIT && m_zombie && m_zombie->animation()->isCompleted()) setState(STATE_STAND);
        break;
    case STATE_FLY: {
        // The ground line converted to this node's space: with the node at y 600 the floor is
        // -340.
        const float floor = kGroundY - getPosition().y;
        m_zombiePos.y -= kFallStep;
        if (m_zombiePos.y < floor) {
            // The last step may overshoot, so the body is put exactly on the line before it dies.
            m_zombiePos.y = floor;
            setState(STATE_DIE);
        }
        break;
    }
    case STATE_DIE:
        // Without a figure there is no animation to wait for, so the next state follows at once.
        if (!m_zombie || m_zombie->animation()->isCompleted()) setState(STATE_DEAD);
        break;
    case STATE_DEAD:
        if (m_timer > 1.5f) {
            if (m_zombie) {
                m_zombie->stopAllActions();
                m_zombie->runAction(eng::Sequence::create({eng::FadeOut::create(0.5), eng::Hide::create()}));
            }
            // Set as the fade starts, not when it ends, so the fade is started once and the shadow
            // disappears half a second before the figure.
            setState(STATE_FADED);
        }
        break;
    default: break;
    }
    if (m_zombie) m_zombie->setPosition(m_zombiePos);
    if (m_shadow) {
        const bool shown = m_state != STATE_FADED;
        m_shadow->setVisible(shown);
        // The shadow follows sideways only and keeps its own height while the zombie falls.
        if (shown) m_shadow->setPosition(eng::Vec2{getPosition().x + m_zombiePos.x, m_shadow->getPosition().y});
    }
}
