/*
 * Wears a virus down and plays out its end. setVal records a new value and starts the core's hit
 * animation, and update waits for that animation before acting on an empty value. From there the
 * state only moves forward, one step per update at most, and update no longer drifts the virus or
 * counts its timer. The split timer is only counted here; doSplit has to be called from outside.
 */
#include "arena/snake/G_ObjVirus.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "arena/snake/G_ObjChest.h"
#include "eng/Label.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {
constexpr float kDegree = 0.017453292f;

G_AniPlayer* addAni(eng::Node* parent, const char* name, int z) {
    G_AniPlayer* a = G_AniPlayer::create(name, G_AniPlayer::ANI_ARMATURE);
    if (a) parent->addChild(a, z);
    return a;
}

eng::Label* addLabel(eng::Node* parent, const char* text, float size, int outline) {
    eng::Label* l = eng::Label::createTTF(text, "word/handel_gothic_d.ttf", size);
    if (!l) return nullptr;
    l->setAnchorPoint({0.5f, 0.5f});
    l->setOutline(eng::Color4B(0, 0, 0, 255), outline);
    parent->addChild(l, 2);
    return l;
}
}  // namespace

bool G_ObjVirus::init() {
    if (!eng::Node::init()) return false;
    m_thorn = addAni(this, "virus_thron", 0);
    if (m_thorn) m_thorn->setAction(0, true);
    m_core = addAni(this, "virus_core", 1);
    if (m_core) m_core->setAction(0, true);
    m_burst = addAni(this, "virus_die", 10);
    if (m_burst) m_burst->setVisible(false);
    m_valueLabel = addLabel(this, "0", 100, 2);
    m_timerLabel = addLabel(this, "00:00", 24, 1);
    if (m_timerLabel) {
        m_timerLabel->setPosition(0, 100);
        m_timerLabel->setTextColor(eng::Color4B(255, 255, 0, 255));
    }
    return true;
}

void G_ObjVirus::showTimer(bool on) {
    m_timerShown = on;
    if (m_timerLabel) m_timerLabel->setVisible(on);
}

// Negative values become 0, and an unchanged value returns early. Levels step every 10 up to 7,
// each with an idle and a hit action: 35 with hit set gives level 3 and action 7, played once,
// after which update returns to action 6. Reaching 0 leads to the burst only with hit set, since
// update checks the value when a hit ends.
void G_ObjVirus::setVal(int v, bool hit) {
    v = std::max(v, 0);
    if (v == m_value) return;
    m_value = v;
    if (m_valueLabel) m_valueLabel->setString(G_Tools::makeStr("%d", v));
    m_sizeLevel = std::min(v / 10, 7);
    m_hit = hit;
    if (m_core) m_core->setAction(2 * m_sizeLevel + (hit ? 1 : 0), !hit);
    G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_VIRUS_HIT, false);
}

void G_ObjVirus::setMain(bool main) {
    m_main = main;
    int action = main ? 0 : 1 + G_Tools::getRandom(5);
    if (m_thorn) m_thorn->setAction(action, true);
    showTimer(main);
}

// Restarts the count. A time of 0 hides the timer and stops it; setMain switches the same flag, so
// the later call decides.
void G_ObjVirus::setSplitTime(float t) {
    m_splitTimer.m_elapsed = 0;
    m_splitTimer.m_duration = t;
    showTimer(t > 0);
}

// The piece gets a fifth of the value plus 1 (52 gives 11), while this virus keeps its own. The
// piece is not added to a node here; that is left to the caller.
G_ObjVirus* G_ObjVirus::doSplit(float scale, G_ObjVirus* spare) {
    float a = static_cast<float>(G_Tools::getRandom(360)) * kDegree;
    float s = static_cast<float>(G_Tools::getRandom(15, 25));
    G_ObjVirus* piece = spare ? spare : create();
    if (piece) {
        piece->setArea(m_area);
        piece->setVal(static_cast<int>(static_cast<float>(m_value) * 0.2f + 1), false);
        piece->setMain(false);
        piece->setScale(0.4f);
        piece->m_moveSpeed = s * scale;
        piece->m_moveAngle = a;
        // The piece's scale must be set by now, because getRudius reads it: with this virus at
        // scale 1 the centres lie 120 + 48 + 5 = 173 apart.
        piece->setPosition(getPosition() + eng::Vec2(std::cos(a), std::sin(a)) * (getRudius() + piece->getRudius() + 5));
    }
    m_splitTimer.m_elapsed = 0;
    G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_VIRUS_SPILT, false);
    return piece;
}

// Adds the push as a vector: a drift of 3 and a push of 4 at right angles give speed 5.
void G_ObjVirus::addMove(float s2, float a2) {
    eng::Vec2 v = eng::Vec2(std::cos(m_moveAngle), std::sin(m_moveAngle)) * m_moveSpeed +
                  eng::Vec2(std::cos(a2), std::sin(a2)) * s2;
    m_moveSpeed = v.length();
    m_moveAngle = G_Tools::getAngle_Hor_R(v);
}

void G_ObjVirus::updateMove() {
    if (m_moveSpeed < 1) return;
    eng::Vec2 p = getPosition() + eng::Vec2(std::cos(m_moveAngle), std::sin(m_moveAngle)) * m_moveSpeed;
    float r = getRudius();
    eng::Rect bounds(m_area.getMinX() + r, m_area.getMinY() + r, m_area.size.width - 2 * r, m_area.size.height - 2 * r);
    setPosition(G_ObjChest::bounceInside(p, bounds, m_moveAngle));
    // Speed is per update, not per second. A drift of 20 falls below 2 after 57 updates and is
    // then cut to 0, so the virus comes to rest.
    m_moveSpeed = m_moveSpeed * 24.0f / 25.0f;
    if (m_moveSpeed < 2) m_moveSpeed = 0;
}

void G_ObjVirus::update(float dt) {
    switch (m_state) {
        case STATE_ALIVE:
            if (m_hit && (!m_core || m_core->isActionOver())) {
                m_hit = false;
                if (m_core) m_core->setAction(2 * m_sizeLevel, true);
                if (m_value < 1) {
                    m_state = STATE_EMPTIED;
                    G_Music::getShared()->play_EF(m_main ? MUSIC_EF_SNAKE_VIRUS_DIE1 : MUSIC_EF_SNAKE_VIRUS_DIE0, false);
                    return;
                }
            }
            if (m_timerShown) {
                m_splitTimer.update(dt);
                if (m_main && m_timerLabel) {
                    // Whole seconds, rounded down and never below 0: 75.9 left shows 01:15.
                    int left = std::max(0, static_cast<int>(m_splitTimer.m_duration - m_splitTimer.m_elapsed));
                    m_timerLabel->setString(G_Tools::makeStr("%02d:%02d", left / 60, left % 60));
                }
            }
            updateMove();
            break;
        case STATE_EMPTIED:
            m_state = STATE_BURSTING;
            if (m_thorn) m_thorn->setVisible(false);
            if (m_core) m_core->setVisible(false);
            if (m_valueLabel) m_valueLabel->setVisible(false);
            if (m_burst) {
                m_burst->setVisible(true);
                m_burst->setAction(G_Tools::getRandom(4), false);
            }
            break;
        case STATE_BURSTING:
            if (!m_burst || m_burst->isActionOver()) {
                m_state = STATE_FINISHED;
                if (m_burst) m_burst->setVisible(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace Y_Arcade
