/*
 * Steers a node through a queue of timed waypoints. Callers fill the queue with addAction, and
 * update works on the entry at m_moveIndex: it turns the heading, hands the new position to doMove
 * and advances m_moveTime. The index moves on when the clock reaches the entry's end time; running
 * off the list sets m_moveOver, and the following update ends in doOver.
 */
#include "framework/G_MoveNode.h"

#include <algorithm>
#include <cmath>

#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfTurnTime = 0.2f;     // a smooth turn covers half a turn in this time
constexpr float kMinTurn = 0.17453294f;   // but at least 10 degrees per update
constexpr float kTurningStepCap = 15.0f;  // the most a node advances per update while turning hard
}  // namespace

G_MoveNode::G_MoveNode() = default;

G_MoveNode::~G_MoveNode() = default;

void G_MoveNode::addAction(const eng::Vec2& target, float endTime, bool smooth) {
    m_moveActions.push_back(MoveAction{target, endTime, smooth});
}

void G_MoveNode::clearActions() { m_moveActions.clear(); }

void G_MoveNode::setAngle(float angle) { m_moveAngle = G_Tools::adjustAngle(angle, 0); }

void G_MoveNode::setStart(const eng::Vec2& pos, float angle) {
    setPosition(pos);
    setAngle(angle);
}

void G_MoveNode::doMove(const eng::Vec2& pos) { setPosition(pos); }

void G_MoveNode::setOver() { m_moveOver = true; }

void G_MoveNode::doOver() {
    clearActions();
    removeFromParent();
}

void G_MoveNode::update(float dt) {
    if (m_moveOver) {
        doOver();
        return;
    }
    if (m_moveIndex < 0 || m_moveIndex >= static_cast<int>(m_moveActions.size())) {
        setOver();
        return;
    }

    // Taken by copy because doMove is virtual: an override that adds or clears actions would
    // invalidate a reference, and endTime is read after it.
    const MoveAction act = m_moveActions[m_moveIndex];
    const float t = m_moveTime;
    const float remaining = act.endTime - t;
    const eng::Vec2 pos = getPosition();
    const eng::Vec2 delta = act.target - pos;
    const float dist = delta.length();
    const float want = G_Tools::getAngle_Hor_R(delta);

    eng::Vec2 next;
    if (remaining > dt && remaining > 0) {
        float step = dist * dt / remaining;
        if (!act.smooth) {
            m_moveAngle = want;
        } else {
            // At dt = 1/60 s the rate gives about 0.262 rad (15 degrees); below roughly 0.011 s
            // per frame the floor takes over.
            const float maxTurn = std::max(dt * kPi / kHalfTurnTime, kMinTurn);
            const float diff = G_Tools::getAngleDiff(m_moveAngle, want, 0);
            m_moveAngle = G_Tools::updateAngle(m_moveAngle, want, maxTurn, 0);
            if (diff > maxTurn) step = std::min(step, kTurningStepCap);
        }
        next = pos + eng::Vec2(std::cos(m_moveAngle), std::sin(m_moveAngle)) * step;
    } else {
        m_moveAngle = want;
        next = act.target;
    }

    doMove(next);
    m_moveTime = t + dt;
    // At most one waypoint is finished per update, so a next one whose end time has also passed is
    // landed on in the next update.
    if (m_moveTime >= act.endTime) ++m_moveIndex;
}

}  // namespace Y_Arcade
