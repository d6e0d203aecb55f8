/*
 * Takes a pellet through a cycle: doRevive() picks its value, doBorn() places and shows it,
 * update() ages and moves it, and setDie() hides it with a countdown that leads to the next
 * doRevive(). Visibility is the alive flag and the local z order is the debris flag, so changing
 * either for display also changes behaviour. A flight is either a burst or a chase, and starting
 * one cancels the other. The action area must be set before a birth.
 */
#include "arena/G_ObjFood.h"

#include <cmath>
#include <new>
#include <string>

#include "arena/G_Player.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {

constexpr float kTwoPi = 6.2831855f;
// A countdown of whole frames ends on its last frame although 0.02 is not exact in binary.
constexpr float kTimeSlack = 1e-5f;

// The pellet images, looked up once per process and held (null while missing).
eng::Texture* foodTexture(int type) {
    static eng::Texture* s_textures[G_ObjFood::kTypeCnt] = {};
    static bool s_looked[G_ObjFood::kTypeCnt] = {};
    if (type < 0 || type >= G_ObjFood::kTypeCnt) return nullptr;
    if (!s_looked[type]) {
        // Marked before loading, so a missing image is not searched for again.
        s_looked[type] = true;
        eng::Texture* t = eng::TextureCache::shared()->add("img/io_food_" + std::to_string(type) + ".png");
        // The extra reference keeps the stored pointer valid even if the texture cache drops its
        // own.
        if (t) t->retain();
        s_textures[type] = t;
    }
    return s_textures[type];
}

}  // namespace

int G_ObjFood::getTypeRD_shape() { return G_Tools::getRandom(kTypeCnt); }

bool G_ObjFood::init() {
    if (!eng::Sprite::init()) return false;
    // A random phase of up to 2 seconds keeps large pellets from pulsing in step.
    m_pulse = static_cast<float>(G_Tools::getRandom(1000)) / 500.0f;
    return true;
}

float G_ObjFood::scaleForValue(int value) {
    // The size grows with the square root above 150: value 250 gives 0.7 and 550 gives 0.9. This
    // branch also keeps the root's argument from going negative.
    if (value <= 150) return 0.5f;
    return std::sqrt(static_cast<float>(value - 150)) / 50.0f + 0.5f;
}

void G_ObjFood::setType(int type) {
    if (type == m_type) return;
    m_type = type;
    eng::Texture* t = foodTexture(type);
    if (t) {
        eng::Rect full(0, 0, t->size().width, t->size().height);
        initWithTexture(t, &full);
    } else {
        // Clears the picture of the previous type, which would otherwise stay on the sprite.
        initWithTexture(nullptr, nullptr);
    }
}

void G_ObjFood::doBorn(int type, int value, bool deathDebris) {
    setType(type);
    m_value = value;
    m_baseScale = scaleForValue(value);
    setScale(m_baseScale);
    setLocalZOrder(deathDebris ? 1 : 0);
    m_lifeTime = static_cast<float>(15 + G_Tools::getRandom(10));
    const eng::Rect& a = m_actionArea;
    // Positions keep 10 points clear of the sides: an area from 0 to 1000 gives 10 to 989. The
    // area must be more than 20 points wide and high, because the differences below are cast to
    // unsigned.
    int x0 = static_cast<int>(a.getMinX() + 10), x1 = static_cast<int>(a.getMaxX() - 10);
    int y0 = static_cast<int>(a.getMinY() + 10), y1 = static_cast<int>(a.getMaxY() - 10);
    float x = static_cast<float>(G_Tools::getRandom(static_cast<unsigned>(x1 - x0)) + x0);
    float y = static_cast<float>(G_Tools::getRandom(static_cast<unsigned>(y1 - y0)) + y0);
    setPosition(x, y);
    // Ends any earlier flight, so a reborn pellet does not carry on toward an old target.
    m_moveSteps = 0;
    m_moveTarget = nullptr;
    setVisible(true);
}

void G_ObjFood::doRevive(int value) {
    // A value below 1 asks for a random one, mostly 250 to 300. One draw in twenty takes 400 to
    // 600 instead, and from 500 up the pellet pulses and can lure rivals.
    if (value < 1) {
        value = G_Tools::getRandom(250, 300);
        if (G_Tools::getRandom(20) == 10) value = G_Tools::getRandom(400, 600);
    }
    doBorn(G_Tools::getRandom(kTypeCnt), value, false);
}

void G_ObjFood::setMove_time(float steps, float speed, float acceleration, float angle) {
    // Counted in updates and not in seconds, with the fraction dropped: 7.9 gives 7 moves.
    m_moveSteps = static_cast<int>(steps);
    m_moveSpeed = speed;
    m_moveAcc = acceleration;
    m_moveAngle = angle;
    m_moveTarget = nullptr;
}

void G_ObjFood::setMove_player(G_Player* target, float speed, float acceleration) {
    // The target is borrowed and not retained, so the player must stay alive as an object until
    // the flight ends.
    m_moveTarget = target;
    m_moveSpeed = speed;
    m_moveAcc = acceleration;
    m_moveSteps = 0;
}

void G_ObjFood::setDie(float t) {
    m_moveSteps = 0;
    m_moveTarget = nullptr;
    setVisible(false);
    // A negative t picks a delay of about 4 to 6 seconds. Death debris never uses the countdown.
    m_reviveTime = t < 0 ? static_cast<float>(G_Tools::getRandom(100)) / 50.0f + 4.0f : t;
}

int G_ObjFood::getInCamare() const {
    eng::Vec2 p = getPosition();
    const eng::Node* n = getParent();
    // Adds the offsets of the parent and grandparent only, without scale or rotation, so the
    // result is a screen position when the pellet sits in a layer of the world node.
    for (int level = 0; level < 2 && n; ++level, n = n->getParent()) p += n->getPosition() - n->getAnchorPointInPoints();
    if (p.x >= -30 && p.x <= 1054 && p.y >= -30 && p.y <= 606) return 0;
    // Returns 0 on the 1024 x 576 screen with a margin of 30, 1 within one further screen on each
    // side, and 2 beyond that.
    if (p.x >= -1024 && p.x <= 2048 && p.y >= -576 && p.y <= 1152) return 1;
    return 2;
}

void G_ObjFood::update(float dt) {
    if (!isVisible()) {
        if (isDeathDebris()) return;
        m_reviveTime -= dt;
        if (m_reviveTime <= kTimeSlack) doRevive(-1);
        return;
    }
    if (!isDeathDebris() && !m_moveTarget) {
        m_lifeTime -= dt;
        // An overdue pellet in view stays until it leaves the screen, so it does not vanish before
        // the player's eyes.
        if (m_lifeTime <= 0 && getInCamare() != 0) {
            setDie(-1);
            return;
        }
    }
    m_pulse += dt;
    // Two full swings a second, 0.1 to either side of the base scale.
    if (m_value >= 500) setScale(m_baseScale + 0.1f * std::sin(2.0f * kTwoPi * m_pulse));
    updateMove(dt);
}

bool G_ObjFood::updateMove(float dt) {
    if (!isVisible()) return false;
    if (m_moveSteps < 1 && !m_moveTarget) return false;
    eng::Vec2 p = getPosition();
    bool ended = false;
    if (m_moveSteps >= 1) {
        m_moveSteps -= 1;
        p += eng::Vec2(std::cos(m_moveAngle), std::sin(m_moveAngle)) * m_moveSpeed;
        m_moveSpeed += m_moveAcc;
        // The move uses the speed from before the change. Speed 5 with acceleration -3 moves 5,
        // then 2, and ends there as the speed reaches -1, even with steps left.
        ended = m_moveSteps == 0 || m_moveSpeed < 0;
    } else {
        if (m_moveTarget->isDie()) {
            // Losing the target leaves the pellet where it is, and it can be eaten again.
            m_moveTarget = nullptr;
            return false;
        }
        eng::Vec2 t = m_moveTarget->getPos();
        // Once the gap is shorter than a step the pellet lands on the player instead of
        // overshooting. From speed 0 with acceleration 2 and a resting player 10 points away, it
        // moves 0, 2 and 4, then lands on the fourth update.
        if ((t - p).length() >= m_moveSpeed) {
            float a = G_Tools::getAngle_Hor_R(p, t);
            p += eng::Vec2(std::cos(a), std::sin(a)) * m_moveSpeed;
            m_moveSpeed += m_moveAcc;
        } else {
            p = t;
            ended = true;
        }
    }
    setPosition(p);
    if (ended) {
        m_moveSteps = 0;
        m_moveTarget = nullptr;
    }
    return ended;
}

}  // namespace Y_Arcade
