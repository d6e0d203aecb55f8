/*
 * Adds to the plain car body what a driven car needs: wheel marks, tail particles, sprinting with
 * a heat gauge, invincibility, score and sound. Each update works from timers: the effects are
 * placed first, then updateSprint sets the speed rate, then the base class moves the car, and last
 * the sprint state and its sound follow the sprint timer. Tail, gauge and invincibility figure
 * live in the world's layers, not under the car, so setExtraLayer must supply those layers, the
 * updates copy the position over, and doDie takes the nodes out again.
 */
#include "arena/car/G_PlayerCar.h"

#include <cmath>

#include "arena/car/G_CarMarkPool.h"
#include "eng/Delay.h"
#include "eng/FadeOut.h"
#include "eng/Particles.h"
#include "eng/ProgressTimer.h"
#include "eng/RemoveSelf.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTailBack = 30;        // the tail sits this far behind the car's centre
constexpr float kInviSeconds = 3.0f;   // invincibility after a revive

void removeFrom(eng::Node* n) {
    if (n && n->getParent()) n->removeFromParent();
}

}  // namespace

// A sprint sound still running must not outlast the car that holds its handle.
G_PlayerCar::~G_PlayerCar() { playSpeedSound(false); }

bool G_PlayerCar::init() {
    if (!G_ObjCar::init()) return false;
    // Never shown: this sprite only holds the texture that addMask gives to each mark. Without the
    // picture no marks are laid.
    m_markSrc = eng::Sprite::create("img/car_mask.png");
    if (m_markSrc) {
        m_markSrc->setVisible(false);
        addChild(m_markSrc, 0);
    }
    clearFields();
    return true;
}

void G_PlayerCar::clearFields() {
    m_dead = false;
    m_driveTime = 0;
    m_inviTime = 0;
    m_sprintTime = 0;
    m_sprintHeat = 0;
    m_markCount = 0;
    m_score = 0;
    m_kills = 0;
    m_speedUpTime = 0;
    m_sprintWait = 0;
    // -1 means no sound is held; playSpeedSound tests the sign.
    m_speedSound = -1;
}

void G_PlayerCar::setExtraLayer(eng::Node* under, eng::Node* over) {
    m_layerUnder = under;
    m_layerOver = over;
    const char* tails[kTailCnt] = {"car_lizi_0.plist", "car_lizi_1.plist"};
    for (int i = 0; i < kTailCnt; ++i) {
        m_tail[i] = under ? eng::Particles::create(tails[i]) : nullptr;
        if (!m_tail[i]) continue;
        m_tail[i]->setPosition(0, 0);
        m_tail[i]->setPositionType(eng::Particles::PositionType::Relative);
        under->addChild(m_tail[i], 10);
    }
    m_inviAni = over ? G_AniPlayer::create("snake_skill", G_AniPlayer::ANI_ARMATURE) : nullptr;
    if (m_inviAni) {
        m_inviAni->setPosition(0, 0);
        m_inviAni->setScale(0.75f);
        m_inviAni->setAction(0, true);
        m_inviAni->setVisible(false);
        over->addChild(m_inviAni, 250);
    }
    m_gauge = under ? eng::Sprite::create("img/revive_prog.png") : nullptr;
    m_gaugeBar = nullptr;
    if (m_gauge) {
        m_gauge->setColor(eng::Color3B(0, 0, 0));
        m_gauge->setPosition(0, 0);
        under->addChild(m_gauge, 0);
        m_gaugeBar = eng::ProgressTimer::create(eng::Sprite::create("img/revive_prog.png"));
        if (m_gaugeBar) {
            eng::Size s = m_gauge->getContentSize();
            m_gaugeBar->setKind(eng::ProgressTimer::Kind::Radial);
            // Centred in the gauge's own coordinates; the gauge's scale of 0.4 then shrinks both
            // together.
            m_gaugeBar->setPosition(s.width / 2, s.height / 2);
            m_gaugeBar->setPercentage(0);
            m_gauge->addChild(m_gaugeBar, 1);
        }
        m_gauge->setScale(0.4f);
        m_gauge->setVisible(false);
    }
}

// ---- one update ----------------------------------------------------------------------------------

void G_PlayerCar::update(float dt) {
    if (m_dead) return;
    m_driveTime += dt;
    // Two points a second, taken from the total time so that no fraction is lost between updates:
    // 3.7 s gives 7.
    m_score = static_cast<int>(2 * m_driveTime);

    m_markCount = m_markCount < 1 ? 1 : m_markCount + 1;
    // Both wheels leave a mark on every third update.
    if (m_markCount == 3) {
        m_markCount = 0;
        addMask(0);
        addMask(1);
    }

    updateTail(dt);

    m_inviTime -= dt;
    if (m_inviAni) {
        m_inviAni->setVisible(m_inviTime > 0);
        // The car has not moved yet in this update, so the figure, like the tail and the gauge,
        // trails it by one step.
        m_inviAni->setPosition(getPosition());
    }

    // Must come before the base update, which uses the speed rate set here for this very step.
    updateSprint(dt);
    G_ObjCar::update(dt);

    if (!isHero()) {
        m_speedUpTime += dt;
        if (m_speedUpTime > 1) {
            m_speedUpTime = 0;
            // A rival's top speed creeps up by 0.02 about once a second, roughly 1.2 a minute,
            // with no limit here.
            setSpeedMax(m_speedMax + 0.02f);
        }
        m_sprintWait += dt;
        if (m_sprintWait > 10) {
            int r = G_Tools::getRandom(150, 300);
            // Starting below zero stretches the next wait: a draw of 157 gives -15, so the next
            // sprint comes after about 25 s. The integer division keeps whole seconds, and
            // likewise a draw of 37 below gives a sprint of 3 s.
            m_sprintWait = static_cast<float>(-(r / 10));
            int r2 = G_Tools::getRandom(20, 40);
            m_sprintTime = static_cast<float>(r2 / 10);
        }
    }

    // Acts only when the state changes, so the action and the sound start once per sprint instead
    // of on every update.
    if (m_sprintTime > 0 && m_state != CAR_SPEED) {
        setState(CAR_SPEED);
        playSpeedSound(true);
    } else if (m_sprintTime <= 0 && m_state == CAR_SPEED) {
        setState(CAR_STAND);
        playSpeedSound(false);
    }
}

void G_PlayerCar::updateTail(float dt) {
    eng::Vec2 p = getPosition() - eng::Vec2(std::cos(m_angle), std::sin(m_angle)) * kTailBack;
    for (int i = 0; i < kTailCnt; ++i) {
        if (!m_tail[i]) continue;
        // Tail 0 shows in normal driving, tail 1 during a sprint.
        m_tail[i]->setVisible(i == 0 ? m_sprintTime <= 0 : m_sprintTime > 0);
        m_tail[i]->setPosition(p);
        m_tail[i]->setRotation(0);
    }
}

void G_PlayerCar::updateSprint(float dt) {
    m_sprintTime -= dt;
    bool sprinting = m_sprintTime > 0;
    setSpeedRate(sprinting ? (isHero() ? 1.5f : 1.3f) : 1.0f);
    if (!isHero()) return;

    // The gauge: a value 0..100, plus 1000 while overheated.
    float k = std::floor(m_sprintHeat / 1000);
    float v = std::fmod(m_sprintHeat, 1000.0f);
    if (sprinting) {
        if (k != 0) {
            v = 100;
            m_sprintHeat = 1000 * k + 100;
        } else {
            v += dt * 100 / 3;   // full in 3 s
            if (v >= 100) {
                v = 100;
                // Reaching 100 sets the overheat mark along with the full value. Nothing here ends
                // the sprint; isSprintBreak only reports the mark.
                m_sprintHeat = 1100;
            } else {
                m_sprintHeat = v;
            }
        }
    } else {
        v -= (k != 0 ? 0.2f : 0.25f) * dt * 100 / 3;   // empty from full in 15 s overheated, else 12 s
        if (v <= 0) {
            v = 0;
            // The overheat mark goes only when the gauge is completely empty; until then line by
            // line cooling keeps adding 1000 * k back.
            m_sprintHeat = 0;
        } else {
            m_sprintHeat = v + 1000 * k;
        }
    }
    if (m_gauge) {
        m_gauge->setVisible(v > 0);
        if (v > 0) {
            m_gauge->setPosition(getPosition());
            m_gauge->setOpacity(sprinting ? 255 : 50);
            if (m_gaugeBar) m_gaugeBar->setPercentage(v);
        }
    }
}

bool G_PlayerCar::isSprintBreak() const { return static_cast<int>(m_sprintHeat / 1000) != 0; }

void G_PlayerCar::addMask(int side) {
    if (!m_layerUnder || !m_markSrc || !m_markSrc->getTexture()) return;
    eng::Vec2 offset;
    if (m_carAni && m_carAni->getAniType() == G_AniPlayer::ANI_ARMATURE && m_carAni->getDisplay()) {
        auto* arm = static_cast<eng::arm::Armature*>(m_carAni->getDisplay());
        if (eng::arm::Bone* b = arm->bone(side == 1 ? "right" : "left")) {
            eng::Affine t = b->armatureTransform();
            eng::Vec2 bp(t.tx, t.ty);
            float a = G_Tools::getAngle_Hor_R(bp);
            float l = bp.length();
            // The art faces up, so the bone's position is turned by the heading less a quarter
            // turn. At heading 0 a wheel at (10, -20) lands at (-20, -10): behind the car and to
            // its right.
            offset = eng::Vec2(std::cos(a + m_angle - kHalfPi), std::sin(a + m_angle - kHalfPi)) * l;
        }
    }
    float rotation = m_angle * -kRadToDeg + 90;
    if (m_markPool) {
        m_markPool->lay(m_layerUnder, m_markSrc->getTexture(), getPosition() + offset, rotation);
        return;
    }
    // Without a pool each mark is a new sprite that removes itself. Scale and times repeat the
    // pool's constants, so change both together.
    eng::Sprite* mark = eng::Sprite::createWithTexture(m_markSrc->getTexture());
    if (!mark) return;
    mark->setScale(0.25f, 0.25f);
    mark->setRotation(rotation);
    mark->setPosition(getPosition() + offset);
    m_layerUnder->addChild(mark);
    mark->runAction(eng::Sequence::create({eng::Delay::create(0.5), eng::FadeOut::create(0.2), eng::RemoveSelf::create()}));
}

// ---- death, revive, sound ------------------------------------------------------------------------

void G_PlayerCar::setDead(bool b) {
    // With the flag set, update returns at once; otherwise updateTail would show a tail again.
    m_dead = b;
    if (m_carAni) m_carAni->setVisible(false);
    for (eng::Particles* t : m_tail)
        if (t) t->setVisible(false);
}

void G_PlayerCar::doDie() {
    playSpeedSound(false);
    // Taken by reference so that the member slots themselves are cleared; the update steps test
    // them for null.
    for (eng::Particles*& t : m_tail) {
        removeFrom(t);
        t = nullptr;
    }
    removeFrom(m_inviAni);
    m_inviAni = nullptr;
    removeFrom(m_gauge);
    m_gauge = nullptr;
    // The bar is a child of the gauge and leaves with it, so only its pointer needs clearing.
    m_gaugeBar = nullptr;
}

void G_PlayerCar::doRevive() {
    setHpFull(-1);
    m_inviTime = kInviSeconds;
}

void G_PlayerCar::playSpeedSound(bool on) {
    if (on && m_speedSound < 0) {
        // Only this sound's handle is kept and can be stopped; the second one plays without a
        // handle. While a handle is held, further calls with true do nothing.
        m_speedSound = G_Music::getShared()->play_EF(MUSIC_EF_CAR_SPEED2, false);
        G_Music::getShared()->play_EF(MUSIC_EF_CAR_SPEED1, false);
    } else if (!on && m_speedSound >= 0) {
        G_Music::getShared()->stop_EF(m_speedSound);
        m_speedSound = -1;
    }
}

}  // namespace Y_Arcade
