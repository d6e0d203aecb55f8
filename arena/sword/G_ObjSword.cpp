/*
 * Moves, animates and hit-tests one sword fighter, a node that carries an armature figure and a
 * name label. Steering writes a target angle, updateAngle turns the actual heading towards it, and
 * updateMove steps along that heading inside an area. Actions pass through a current and a next
 * state, which updateState advances when the figure's action is over. Frame events of the figure
 * set off doAttack, while checkAttack compares the collider polygons of two fighters.
 */
#include "arena/sword/G_ObjSword.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "eng/Label.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

G_ObjSword::~G_ObjSword() {
    // The figure outlives nothing of this node, but its hook points here: drop it first.
    if (m_armature) m_armature->animation()->setFrameEventCallback(nullptr);
}

bool G_ObjSword::init() {
    if (!eng::Node::init()) return false;
    G_AniPlayer* ani = new (std::nothrow) G_AniPlayer();
    if (ani && ani->init()) {
        // The child list holds the figure from here on, so m_ani is a plain pointer that lives as
        // long as it stays a child.
        ani->autorelease();
        ani->setPosition(0, 0);
        addChild(ani, 200);
        m_ani = ani;
    } else if (ani) {
        ani->release();
    }
    m_nameLabel = eng::Label::createTTF("", "word/handel_gothic_d.ttf", 24);
    if (m_nameLabel) {
        m_nameLabel->setAnchorPoint({0.5f, 0.5f});
        addChild(m_nameLabel, 300);
    }
    // A missing figure or label does not fail the node, which is why later code tests both
    // pointers.
    return true;
}

void G_ObjSword::setHead(int i) {
    if (m_head >= 0 && m_head == i) return;
    m_head = i;
    // The hook must go before m_ani->init below replaces the figure, and m_armature stays null if
    // that load fails.
    if (m_armature) m_armature->animation()->setFrameEventCallback(nullptr);
    m_armature = nullptr;
    if (m_ani && m_ani->init(G_Tools::makeStr("%s%02d", "fight_hero", i + 1), G_AniPlayer::ANI_ARMATURE)) {
        m_ani->setPosition(0, 0);
        m_armature = static_cast<eng::arm::Armature*>(m_ani->getDisplay());
        m_armature->animation()->setFrameEventCallback(
            [this](eng::arm::Bone* bone, const std::string& name, int origin, int current) {
                frameEvent(bone, name, origin, current);
            });
    }
    // Clearing the state gets the new figure past setState's equality test, even if the old one
    // was already in STATE_SHOW.
    m_state = STATE_NONE;
    setState(STATE_SHOW, false);
}

void G_ObjSword::setNameStr(const std::string& s) {
    m_nameStr = s;
    if (m_nameLabel) m_nameLabel->setString(s);
}

std::string G_ObjSword::getNameStr() const { return m_nameStr; }

// With dstOnly the heading stays as it is and updateAngle brings it round in steps; otherwise the
// fighter faces the new angle at once.
void G_ObjSword::setAngle(float a, bool dstOnly) {
    m_angleDst = G_Tools::adjustAngle(a, 0);
    if (!dstOnly) m_angle = m_angleDst;
}

void G_ObjSword::updateAngle() { m_angle = G_Steering::turnStep(m_angle, m_angleDst); }

void G_ObjSword::updateMove(float step, const eng::Rect& area) {
    float s = getScaleDst();
    eng::Vec2 p = getPosition() + eng::Vec2(std::cos(m_angle), std::sin(m_angle)) * step;
    setPosition(adjustPos(p, area));
    if (m_nameLabel) m_nameLabel->setPosition(0, 100 * s);
}

// Clamps the centre alone, so the body may overhang the edge: with a right edge of 100, x = 103
// becomes 100.
eng::Vec2 G_ObjSword::adjustPos(const eng::Vec2& p, const eng::Rect& area) const {
    return {std::max(area.getMinX(), std::min(p.x, area.getMaxX())),
            std::max(area.getMinY(), std::min(p.y, area.getMaxY()))};
}

float G_ObjSword::getScaleCur() const { return m_ani ? m_ani->getScale() : getScaleDst(); }

int G_ObjSword::getCollisionFlag(const eng::Rect& area, float margin) const {
    return G_Steering::edgeFlags(getPosition(), area, margin);
}

// Only the target angle changes, so the fighter curves away from the edge. The flags are returned
// even when no escape turn was needed.
int G_ObjSword::checkWarning(const eng::Rect& area, float margin) {
    int f = getCollisionFlag(area, margin);
    float escape = 0;
    if (f != 0 && G_Steering::edgeEscape(f, m_angleDst, escape)) setAngle(escape, true);
    return f;
}

// An immediate change also becomes the next state, so an attack repeats when it ends unless
// another state is queued: setState(STATE_ATTACK, false), then setState(STATE_SHOW, true) plays
// one attack and then the show. Asking for the current state returns early and leaves the queued
// one in place.
void G_ObjSword::setState(int s, bool queueOnly) {
    if (s == m_state) return;
    m_stateNext = s;
    if (queueOnly) return;
    m_state = s;
    if (m_ani) {
        m_ani->setAction(s, s != STATE_ATTACK && s != STATE_ONCE);
        m_ani->setTimeScale(1.0f);
    }
}

void G_ObjSword::updateState(float dt) {
    if (m_ani && !m_ani->isActionOver()) return;
    // Without this reset, a next state equal to the one just finished would be ignored and the
    // action would not restart.
    m_state = STATE_NONE;
    setState(m_stateNext, false);
}

void G_ObjSword::frameEvent(eng::arm::Bone*, const std::string&, int, int) { doAttack(); }

// Applies the figure's scale and rotation to the bone's polygons, leaving them relative to this
// node. The angle is negated: at scale 2 and rotation 90, the point (10, 0) lands at (0, -20).
std::vector<G_Polygon> G_ObjSword::getBoneCalculatedCollisionZones(const eng::arm::Bone* bone) const {
    std::vector<G_Polygon> out;
    if (!bone || bone->colliderBodies().empty() || !m_ani) return out;
    float theta = -m_ani->getRotation() * 3.1415927f / 180.0f;
    float k = m_ani->getScale();
    float c = std::cos(theta), s = std::sin(theta);
    std::vector<eng::Vec2> v;
    for (const eng::arm::ColliderBody& body : bone->colliderBodies()) {
        body.calculatedVertices(v);
        if (v.size() < 3) continue;
        G_Polygon poly;
        for (const eng::Vec2& q : v) poly.addPoint({k * q.x * c - k * q.y * s, k * q.x * s + k * q.y * c});
        out.push_back(std::move(poly));
    }
    return out;
}

// Bones are picked by the first letter of their name, case-sensitively, so naming in the armature
// data decides which zones count.
std::vector<G_Polygon> G_ObjSword::zonesOf(char lead) const {
    std::vector<G_Polygon> out;
    if (!m_armature) return out;
    for (const auto& entry : m_armature->bones()) {
        if (entry.first.empty() || entry.first[0] != lead) continue;
        for (G_Polygon& p : getBoneCalculatedCollisionZones(entry.second)) out.push_back(std::move(p));
    }
    return out;
}

bool G_ObjSword::checkAttack(G_ObjSword* other) {
    if (!other) return false;
    std::vector<G_Polygon> blades = getAttackZones();
    if (blades.empty()) return false;
    std::vector<G_Polygon> bodies = other->getCollideZones();
    if (bodies.empty()) return false;
    // Both sets are shifted by their node's position, which is comparable only if the two fighters
    // share a parent space.
    for (G_Polygon& b : blades) b.move(getPosition());
    for (G_Polygon& b : bodies) b.move(other->getPosition());
    for (const G_Polygon& blade : blades)
        for (const G_Polygon& body : bodies)
            if (G_Polygon::sat(blade, body)) return true;
    return false;
}

}  // namespace Y_Arcade
