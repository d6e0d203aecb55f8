/*
 * Moves a car one step per update and tests it against other cars by circles. setSkin picks the
 * stand action and derives the circles from the skin's box; update then turns the heading, eases
 * the speed, moves the node and turns the circle offsets to the new heading. checkCol reads those
 * offsets as the last update left them, so a heading set directly counts for collisions only after
 * the next update.
 */
#include "arena/car/G_ObjCar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {

constexpr float kPi = 3.1415927f;
// A speed this close to its target after a step is the target: fifty steps of 0.2 reach 10 even
// though their float sum falls short of it.
constexpr float kSpeedSnap = 1e-4f;

}  // namespace

bool G_ObjCar::init() {
    if (!eng::Node::init()) return false;
    m_carAni = G_AniPlayer::create("car", G_AniPlayer::ANI_ARMATURE);
    if (m_carAni) {
        m_carAni->setPosition(0, 0);
        addChild(m_carAni, 100);
    }
    m_colCircles.reserve(2);
    return true;
}

// ---- skin, actions and collision shape -----------------------------------------------------------

void G_ObjCar::setSkin(int n) {
    if (n < 0 || n == m_skin) return;
    m_skin = n;
    setState(CAR_STAND);
    if (m_carAni && m_carAni->getAniType() == G_AniPlayer::ANI_ARMATURE && m_carAni->getDisplay()) {
        auto* arm = static_cast<eng::arm::Armature*>(m_carAni->getDisplay());
        // The stand action of the new skin is already set when the box is read. Without the bone,
        // the box of the previous skin stays in use.
        if (eng::arm::Bone* range = arm->bone("range")) m_colArea = range->displayBoundingBox();
    }
    float a = m_colArea.size.width / 2, b = m_colArea.size.height / 2;
    float d = std::fabs(a - b);
    m_colCircles.clear();
    // a and b are half-sides, so the full sides must differ by more than 8. A box of 60 x 100
    // gives a 30, b 50, d 20: two circles of radius 30, centred 20 either side of the middle. A
    // box of 100 x 92 gives one circle of radius 50.
    if (a > b + 4) {
        m_colCircles.push_back({d, kPi, b, -d, 0});
        m_colCircles.push_back({d, 0, b, d, 0});
    } else if (b > a + 4) {
        m_colCircles.push_back({d, 3 * kPi / 2, a, 0, -d});
        m_colCircles.push_back({d, kPi / 2, a, 0, d});
    } else {
        m_colCircles.push_back({0, 0, std::max(a, b), 0, 0});
    }
}

void G_ObjCar::setState(int s) {
    // Stored before the checks, so the state stays right even when there is no figure or no
    // matching action.
    m_state = s;
    if (!m_carAni) return;
    const char* stem = s == CAR_STAND ? "stand" : (s == CAR_SPEED ? "speed" : nullptr);
    if (!stem) return;
    int index = m_carAni->getActionIndex(G_Tools::makeStr("%s%d", stem, m_skin));
    if (index >= 0) m_carAni->setAction(index, true);
}

void G_ObjCar::updateState() {
    if (m_state == CAR_SPEED && m_carAni && m_carAni->isActionOver()) setState(CAR_STAND);
}

// ---- heading and hit points ----------------------------------------------------------------------

void G_ObjCar::setAngle(float a, bool smooth) {
    m_angleDst = a;
    if (!smooth) m_angle = a;
}

void G_ObjCar::setHpFull(int n) {
    // A negative n keeps the maximum and only refills; doRevive relies on this.
    if (n >= 0) setHpMax(n);
    setHp(m_hpMax);
}

void G_ObjCar::setHpMax(int n) {
    m_hpMax = std::max(n, 0);
    m_hp = std::min(m_hp, m_hpMax);
}

void G_ObjCar::setHp(int n) { m_hp = std::max(std::min(n, m_hpMax), 0); }

bool G_ObjCar::addHp(int n) {
    setHp(m_hp + n);
    return m_hp > 0;
}

float G_ObjCar::getHpRate() const {
    // Avoids dividing by zero: a car with maximum 0 reports a full bar.
    if (m_hpMax < 1) return 1.0f;
    return static_cast<float>(m_hp) / static_cast<float>(m_hpMax);
}

// ---- movement and collision ----------------------------------------------------------------------

void G_ObjCar::update(float dt) {
    m_angle = G_Tools::updateAngle(m_angle, m_angleDst, m_angleAdd, 0);
    float target = m_speedRate * m_speedMax;
    // The step grows with the rate. With maximum 10, a rate of 1.5 climbs from 10 to 15 by 0.3 in
    // 17 updates; back at rate 1 it falls by 0.2 in 25.
    float step = m_speedRate * 0.2f;
    if (m_speed < target) {
        float v = m_speed + step;
        m_speed = v >= target - kSpeedSnap ? target : v;
    } else if (m_speed > target) {
        float v = m_speed - step;
        m_speed = v <= target + kSpeedSnap ? target : v;
    }
    float c = std::cos(m_angle), s = std::sin(m_angle);
    setPosition(getPosition() + eng::Vec2(c, s) * m_speed);
    setRotation(m_angle * -kRadToDeg + 90);
    for (ColCircle& k : m_colCircles) {
        k.x = k.dist * std::cos(k.angle + m_angle);
        k.y = k.dist * std::sin(k.angle + m_angle);
    }
}

bool G_ObjCar::checkCol(G_ObjCar* other, float& dir) {
    dir = 0;
    if (!other) return false;
    eng::Vec2 p = getPosition(), q = other->getPosition();
    for (const ColCircle& i : m_colCircles) {
        for (const ColCircle& j : other->m_colCircles) {
            float dx = q.x + j.x - (p.x + i.x), dy = q.y + j.y - (p.y + i.y);
            float reach = i.radius + j.radius;
            // Strictly closer than the two radii: circles that only touch do not collide.
            if (dx * dx + dy * dy < reach * reach) {
                // The direction is taken between the car positions, not the circles that met. It
                // stays 0 without a hit, so read it only when the result is true.
                dir = G_Tools::getAngle_Hor_R(p, q);
                return true;
            }
        }
    }
    return false;
}

}  // namespace Y_Arcade
