/*
 * Advances one fighter a step at a time: dying first, then action state, timers, heading and
 * movement, and last the look of the figure and its two effects. Much of the rule set sits in
 * timer slots that setTimer arms and later steps read as running or over: the shield slot blocks
 * kills, the boost slot doubles the step, and the world arms further slots on rivals. Score feeds
 * the figure scale, which the world in turn uses as a rival's attack range. init allocates the
 * slots, so it has to succeed before birth or update touches a timer.
 */
#include "arena/sword/G_PlayerSword.h"

#include <algorithm>
#include <cmath>

#include "arena/G_ObjFood.h"
#include "arena/sword/G_SwordGame.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {

constexpr float kDegree = 0.017453292f;
constexpr float kFanSpread = 1.3962634f;   // 80 degrees shared by the pellets of a death fan
constexpr int kSwordMode = 4;

// The effect starts hidden, and update shows it while its timer runs. A failed load returns null,
// which init stores as it is, so uses of the two effect members test for null.
G_AniPlayer* addEffect(eng::Node* parent, const char* name, int z) {
    G_AniPlayer* e = G_AniPlayer::create(name, G_AniPlayer::ANI_ARMATURE);
    if (!e) return nullptr;
    e->setPosition(0, 0);
    e->setAction(0, true);
    e->setVisible(false);
    parent->addChild(e, z);
    return e;
}

}  // namespace

G_PlayerSword::~G_PlayerSword() { delete[] m_timers; }

bool G_PlayerSword::init() {
    if (!G_ObjSword::init()) return false;
    m_effShield = addEffect(this, "snake_skill", 250);
    m_effSpeed = addEffect(this, "fight_speed", 260);
    m_timers = new G_Timer[TIMER_CNT];
    return true;
}

// Arming replaces a running hold instead of extending it. The slot indexes the array directly and
// must lie between 0 and TIMER_CNT - 1.
void G_PlayerSword::setTimer(int slot, float total) {
    m_timers[slot].m_elapsed = 0;
    m_timers[slot].m_duration = total;
}

void G_PlayerSword::resetTimers() {
    for (int i = 0; i < TIMER_CNT; ++i) setTimer(i, 0);
}

void G_PlayerSword::updateTimers(float dt) {
    for (int i = 0; i < TIMER_CNT; ++i) m_timers[i].update(dt);
}

bool G_PlayerSword::canBeKilled() const { return !isDie() && m_timers[TIMER_SHIELD].isOver(); }

float G_PlayerSword::getScaleDst() const {
    // The integer division makes the scale grow in steps of 200 points. A score of 6000 gives 30,
    // so 0.25 + 0.03 * 5.48 = about 0.41; the cap of 0.5 is reached at 14000.
    return std::min(0.25f + 0.03f * std::sqrt(static_cast<float>(m_score / 200)), 0.5f);
}

// ---- score and counters --------------------------------------------------------------------------

void G_PlayerSword::addScore(int d) {
    m_score = std::max(m_score + d, 0);
    if (m_score > m_scoreTotal) m_scoreTotal = m_score;
    if (d >= 1) m_scoreTotal += d;
}

void G_PlayerSword::addKills(int n) {
    m_kills += n;
    // Rivals' kills are only counted; the sound and the achievements belong to the hero.
    if (!isHero() || n < 1) return;
    G_Music::getShared()->play_EF(MUSIC_EF_SWORD_KILL, false);
    if (G_GameRun::getShared()->m_modeIdx != kSwordMode) return;
    if (G_GDAchi* achi = G_GD::getShared()->getAchi()) {
        const int ids[3] = {24, 25, 26};
        for (int i = 0; i < 3; ++i) achi->addValue(ids[i], n, i == 2);
    }
}

void G_PlayerSword::doEatFood(G_ObjFood* food) {
    int v = food->getValue();
    // A rival gains five times the pellet's value: 10 counts 10 for the hero and 50 for a rival.
    addScore(isHero() ? v : static_cast<int>(static_cast<float>(v) * 5.0f));
    ++m_foods;
}

// ---- life cycle ----------------------------------------------------------------------------------

void G_PlayerSword::doBorn() {
    float w = m_actionArea.size.width, h = m_actionArea.size.height;
    // Birth points lie on a circle around the middle of the action area, 288 short of its left and
    // right edges: a width of 2000 gives a radius of 712. The area must therefore be set before
    // any birth.
    float r = w / 2 - 288;
    float a = static_cast<float>(G_Tools::getRandom(360)) * kDegree;
    setPosition(w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
    setAngle(static_cast<float>(G_Tools::getRandom(360)) * kDegree, false);
}

void G_PlayerSword::setSprintWait() {
    setTimer(TIMER_SPRINT, isHero() ? 0.0f : static_cast<float>(G_Tools::getRandom(40) + 10));
}

void G_PlayerSword::doStart() {
    doBorn();
    m_dieState = DIE_ALIVE;
    setVisible(true);
    // Clears all the slots, so it has to come before the sprint wait and the shield are armed.
    resetTimers();
    setSprintWait();
    setTimer(TIMER_SHIELD, 3);
    m_score = m_scoreTotal = m_kills = m_foods = 0;
}

bool G_PlayerSword::updateDie(float dt) { return stepDying(dt); }

void G_PlayerSword::doDie() {
    // The score sets the pellet count, from 5 up to 15 at 200 points. A score of 100 gives n = 5
    // and 10 pellets, 8 degrees apart; the first flies at -36 degrees from m_dieAngle and the last
    // at +36, so the fan is centred on that angle.
    int n = std::min(m_score / 20, 10);
    int count = n + 5;
    float step = kFanSpread / static_cast<float>(count);
    float start = m_dieAngle - step * static_cast<float>(n + 4) / 2;
    for (int i = 0; i < count && m_dieLayer; ++i) {
        G_ObjFood* f = G_ObjFood::create();
        if (!f) continue;
        int shape = G_ObjFood::getTypeRD_shape();
        int value = G_Tools::getRandom(500, 750);
        f->setActionArea(m_actionArea);
        f->doBorn(shape, value, true);
        f->setPosition(getPosition());
        m_dieLayer->addChild(f, 1);
        f->setMove_time(10, 45, -4.5f, start + step * static_cast<float>(i));
    }
    setVisible(false);
    // Cleared only now because the fan above is sized from it.
    m_score = 0;
    m_dieState = DIE_DEAD;
}

void G_PlayerSword::doRevive() {
    // A fighter waiting for revival goes on where it is, with its score and other timers untouched
    // and a new shield. A dead one takes the full rebirth, and in other states the call does
    // nothing.
    if (m_dieState == DIE_WAIT_REVIVE) {
        m_dieState = DIE_ALIVE;
        setTimer(TIMER_SHIELD, 3);
    } else if (m_dieState == DIE_DEAD) {
        doReborn();
    }
}

// Unlike doStart, this keeps the total score, kills and pellets eaten; only the current score
// starts again.
void G_PlayerSword::doReborn() {
    doBorn();
    m_dieState = DIE_ALIVE;
    setVisible(true);
    resetTimers();
    setTimer(TIMER_SHIELD, 3);
    setSprintWait();
    m_score = 0;
    if (m_effShield) m_effShield->setVisible(false);
}

// ---- one update ----------------------------------------------------------------------------------

void G_PlayerSword::update(float dt) {
    // While dying, nothing below runs, so the timer slots stand still too.
    if (updateDie(dt)) return;
    updateState(dt);
    updateTimers(dt);
    updateAngle();

    bool boosting = isTimerRunning(TIMER_BOOST);
    // Rivals step 3, or 6 while boosting. The hero's step is its move rate, and at 0.5 or less it
    // stays put.
    float step = isHero() ? m_moveRate : 3.0f;
    if (!isHero() || m_moveRate > 0.5f) updateMove(boosting ? 2 * step : step, m_actionArea);

    G_AniPlayer* figure = getAni();
    if (figure) {
        // Heading is in radians and rotation in degrees of the opposite sense: heading 0 gives
        // 270, a quarter turn gives 180. The shield below uses 90 as its base, half a turn from
        // the figure.
        figure->setRotation(getAngle() * -kRadToDeg + 270);
        figure->setScale(getScaleDst());
    }
    float scale = getScaleCur();
    if (m_effShield) {
        bool on = isTimerRunning(TIMER_SHIELD);
        m_effShield->setVisible(on);
        if (on) {
            m_effShield->setRotation(90 - getAngle() * kRadToDeg);
            m_effShield->setScale(scale);
        }
    }
    if (m_effSpeed) {
        m_effSpeed->setVisible(boosting);
        if (boosting) {
            m_effSpeed->setRotation(figure ? figure->getRotation() : 270 - getAngle() * kRadToDeg);
            m_effSpeed->setScale(scale);
        }
    }

    // When the wait runs out, both the next wait (15 to 30) and a boost of 3 to 6 are armed. The
    // wait is the longer, so a boost ends before the next begins. Since boosting was read above,
    // the double step starts with the next update.
    if (!isHero() && !isTimerRunning(TIMER_SPRINT)) {
        setTimer(TIMER_SPRINT, static_cast<float>(G_Tools::getRandom(15, 30)));
        setTimer(TIMER_BOOST, static_cast<float>(G_Tools::getRandom(30, 60)) / 10.0f);
    }
}

int G_PlayerSword::checkWarning(const eng::Rect& area, float margin) {
    int f = G_ObjSword::checkWarning(area, margin);
    // Holds off the chase in updatePlayers for 1, replacing even a longer hold already running.
    if (f != 0) setTimer(TIMER_NEAR, 1);
    return f;
}

void G_PlayerSword::doAttack() {
    eng::Node* layer = getParent();
    // The world is the fighter's grandparent, with the player layer in between. A fighter standing
    // anywhere else gets null here and its strike has no effect.
    auto* world = layer ? dynamic_cast<G_SwordGame*>(layer->getParent()) : nullptr;
    if (world) world->doPlayerAttack(this);
}

}  // namespace Y_Arcade
