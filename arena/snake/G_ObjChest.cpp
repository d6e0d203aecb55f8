/*
 * Moves a chest about inside m_area and tells whether a player is near enough to hit or open it.
 * reset() places it hidden; update() counts the hidden time down and moves the chest only while it
 * is visible. Hit points are stored through setHp(), which keeps them at 0 or above and the label
 * in step. checkAttacked_player() only reads them, so the caller has to act on its answer.
 */
#include "arena/snake/G_ObjChest.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "arena/G_Player.h"
#include "eng/Label.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {
constexpr float kDegree = 0.017453292f;
constexpr float kPi = 3.1415927f;
constexpr float kEdge = 35.0f;
}  // namespace

bool G_ObjChest::init() {
    if (!eng::Node::init()) return false;
    m_boxAni = G_AniPlayer::create("snake_boxicon", G_AniPlayer::ANI_ARMATURE);
    if (m_boxAni) {
        m_boxAni->setAction(0, true);
        addChild(m_boxAni, 0);
    }
    m_hpLabel = eng::Label::createCharMap("img/num_7.png", 28, 30, '.');
    if (m_hpLabel) {
        m_hpLabel->setAnchorPoint({0.5f, 0.5f});
        m_hpLabel->setPosition(0, -20);
        addChild(m_hpLabel, 1);
    }
    return true;
}

void G_ObjChest::reset(int hitPoints, float hiddenTime) {
    float a = static_cast<float>(G_Tools::getRandom(360)) * kDegree;
    float r = static_cast<float>(G_Tools::getRandom(300));
    // The chest starts in a random direction, at least 512 from the centre of m_area.
    setPosition(eng::Vec2(m_area.getMidX(), m_area.getMidY()) + eng::Vec2(std::cos(a), std::sin(a)) * (r + 512));
    m_moveSpeed = m_moveAngle = m_moveTime = 0;
    setHp(static_cast<float>(hitPoints));
    setVisible(false);
    // Has to be above 0 for the chest to appear, since update() shows it only when a running
    // countdown ends.
    m_hiddenTime = hiddenTime;
    if (m_boxAni) m_boxAni->setAction(hitPoints < 1 ? 3 : 0, true);
}

void G_ObjChest::update(float dt) {
    if (m_hiddenTime > 0) {
        m_hiddenTime -= dt;
        if (m_hiddenTime <= 0) {
            setVisible(true);
            m_hiddenTime = -1;
        }
    }
    if (isVisible()) updateMove(dt);
    if (m_boxAni && m_boxAni->isActionOver()) {
        if (m_boxAni->getCurActionIndex() == 2)
            m_boxAni->setAction(3, true);
        else if (m_boxAni->getCurActionIndex() == 1)
            m_boxAni->setAction(0, true);
    }
}

void G_ObjChest::updateMove(float dt) {
    m_moveTime -= dt;
    // reset() leaves the time at 0, so the first visible update picks speed and heading and moves
    // nothing yet. The speed is a distance per call; dt only counts down the time to the next
    // choice.
    if (m_moveTime <= 0) {
        m_moveSpeed = 2.0f + static_cast<float>(G_Tools::getRandom(100)) / 100.0f;
        m_moveAngle = static_cast<float>(G_Tools::getRandom(360)) * kDegree;
        m_moveTime = 3.0f + static_cast<float>(G_Tools::getRandom(20)) / 10.0f;
        return;
    }
    eng::Vec2 p = getPosition() + eng::Vec2(std::cos(m_moveAngle), std::sin(m_moveAngle)) * m_moveSpeed;
    eng::Rect bounds(m_area.getMinX() + kEdge, m_area.getMinY() + kEdge, m_area.size.width - 2 * kEdge,
                     m_area.size.height - 2 * kEdge);
    setPosition(bounceInside(p, bounds, m_moveAngle));
}

eng::Vec2 G_ObjChest::bounceInside(eng::Vec2 p, const eng::Rect& b, float& angle) {
    // Mirrors the overshoot back inside: with a left edge of 35, x = 32 becomes 38. Taking kPi -
    // angle reverses the horizontal part of the heading and keeps the vertical; -angle below does
    // the opposite.
    if (p.x < b.getMinX() || p.x > b.getMaxX()) {
        p.x = p.x < b.getMinX() ? 2 * b.getMinX() - p.x : 2 * b.getMaxX() - p.x;
        angle = kPi - angle;
    }
    if (p.y < b.getMinY() || p.y > b.getMaxY()) {
        p.y = p.y < b.getMinY() ? 2 * b.getMinY() - p.y : 2 * b.getMaxY() - p.y;
        angle = -angle;
    }
    return p;
}

int G_ObjChest::checkAttacked_player(const G_Player* player) const {
    float d2 = (player->getPos() - getPosition()).lengthSquared();
    // Distances are compared squared: 1225 is 35 squared and 2500 is 50 squared. A chest with hit
    // points can be hit from farther away than an empty one can be opened.
    if (d2 < 1225 && m_hp == 0) return HIT_OPEN;
    if (d2 < 2500 && m_hp > 0) return HIT_HIT;
    return HIT_NONE;
}

void G_ObjChest::addHp(float d) {
    int n = static_cast<int>(static_cast<float>(m_hp) + d);
    if (m_boxAni) {
        if (n < 1) m_boxAni->setAction(2, false);
        if (d < 0) m_boxAni->setAction(1, false);
    }
    setHp(static_cast<float>(n));
}

void G_ObjChest::setHp(float hp) {
    // Negative values become 0, the value that hides the label and lets the chest be opened.
    m_hp = static_cast<int>(std::max(hp, 0.0f));
    if (m_hpLabel) {
        m_hpLabel->setVisible(m_hp > 0);
        if (m_hp > 0) m_hpLabel->setString(G_Tools::makeStr("%d", m_hp));
    }
}

}  // namespace Y_Arcade
