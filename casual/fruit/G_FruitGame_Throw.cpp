/*
 * Throws fruits in waves, moves them, and turns touches into cuts, scores, chains and timed
 * effects. m_fruits holds one reference to each flying fruit beside the one of layer 4, and both
 * have to go when a fruit leaves. Touches run through cutOrStrike to doFruitCut, which mostly just
 * marks a fruit as dying, so that updateFruits removes it on a later update. Quick cuts build a
 * chain that pays out when its window runs out and then feeds a second, slower chain. update stops
 * early while the game is over, a bomb explodes or the start effect plays.
 */
#include "casual/fruit/G_FruitGame_Throw.h"

#include <algorithm>

#include "casual/fruit/G_BlitzShow.h"
#include "casual/fruit/G_BombBoom.h"
#include "casual/fruit/G_ComboShow.h"
#include "casual/fruit/G_Fruit.h"
#include "casual/fruit/G_Juice.h"
#include "eng/Actions.h"
#include "eng/Particles.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr float kFruitLifeTime = 8.0f;
// A tap has no direction, so its juice gets this fixed angle in degrees.
constexpr float kTapAngle = 270.0f;
constexpr float kDegPerRad = 57.29578f;
constexpr float kBlitzWindow = 5.0f;
// Counted in updates, not seconds: reloading with 10 and launching below 0 gives a pair every 11
// updates.
constexpr int kSideWait = 10;
constexpr float kTitleMove = 0.2f;
constexpr float kTitleRise = 80.0f;
// Title places in order of preference: middle, left, right. The titles are anchored at their top
// edge, so they hang down from y 576.
const eng::Vec2 kTitleSlots[G_FruitGame_Throw::kTitleCnt] = {{512, 576}, {337, 576}, {687, 576}};
const char* const kTitleImages[G_FruitGame_Throw::kTitleCnt] = {
    "img/fruit/eff_title_freeze.png", "img/fruit/eff_title_double.png", "img/fruit/eff_title_crazy.png"};
const eng::Vec2 kCentre(512, 288);

// Actions of the "fruit_effect" figure.
enum EFFECT_ACTION {
    EFF_START = 0, EFF_CRIT = 1, EFF_BONUS = 2, EFF_BLITZ = 3,
    EFF_FREEZE_IN = 4, EFF_DOUBLE_IN = 7   // each followed by its loop and its out action
};
// Indexes m_titles and kTitleImages, so the order must match the image list.
enum TITLE_INDEX { TITLE_FREEZE = 0, TITLE_DOUBLE = 1, TITLE_CRAZY = 2 };
}  // namespace

G_FruitGame_Throw::~G_FruitGame_Throw() {
    clearFruits();
    if (m_bombBoom) m_bombBoom->release();
}

bool G_FruitGame_Throw::init() {
    if (!G_FruitGame::init()) return false;
    // Only avoids early reallocation; the list may grow past it.
    m_fruits.reserve(128);
    initEffects();
    initJuices();
    return true;
}

void G_FruitGame_Throw::initEffects() {
    m_effStart = G_AniPlayer::create("fruit_effect", G_AniPlayer::ANI_ARMATURE);
    if (m_effStart) {
        m_effStart->setVisible(false);
        m_layers[7]->addChild(m_effStart);
        // The overlays are copies of the start figure, so without it none exist. A pointer whose
        // copy failed stays null, and the code that uses the overlays checks for that.
        G_AniPlayer** overlays[3] = {&m_effFreeze, &m_effBlitz, &m_effDouble};
        for (int i = 0; i < 3; ++i) {
            G_AniPlayer* copy = m_effStart->copy();
            if (!copy) continue;
            copy->setVisible(false);
            m_layers[0]->addChild(copy, 10 * (i + 1));
            copy->release();   // the layer holds it now
            *overlays[i] = copy;
        }
    }
    for (int i = 0; i < 2; ++i) {
        eng::Particles* fire = eng::Particles::create("img/fruit/fruit_crazy.plist");
        if (!fire) continue;
        fire->setPosition(i == 0 ? eng::Vec2(0, 150) : eng::Vec2(1024, 150));
        if (i == 1) fire->setScaleX(-1);
        // The two fires are made once and stay silent until setTimer restarts them for a crazy
        // run.
        fire->stopEmitting();
        m_layers[7]->addChild(fire);
        m_crazyFire[i] = fire;
    }
    for (int i = 0; i < kTitleCnt; ++i) {
        eng::Sprite* title = eng::Sprite::create(kTitleImages[i]);
        if (!title) continue;
        title->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        title->setVisible(false);
        m_layers[7]->addChild(title);
        m_titles[i] = title;
    }
    m_blitzShow = G_BlitzShow::create();
    m_blitzShow->setPosition(512, 476);
    m_layers[7]->addChild(m_blitzShow);
    m_comboShow = G_ComboShow::create();
    m_layers[7]->addChild(m_comboShow);
}

void G_FruitGame_Throw::initJuices() {
    m_layers[1]->removeAllChildren();
    for (int i = 0; i < kJuiceCnt; ++i) {
        m_juices[i] = G_Juice::create();
        // An invisible juice is a free one: addJuice takes the first it finds in this pool.
        m_juices[i]->setVisible(false);
        m_layers[1]->addChild(m_juices[i], 0, i);
    }
}

void G_FruitGame_Throw::clearFruits() {
    for (G_Fruit* f : m_fruits) {
        // Gives up only the list's reference; a fruit still in layer 4 lives until it is taken out
        // there.
        if (f) f->release();
    }
    m_fruits.clear();
}

void G_FruitGame_Throw::reset() {
    G_FruitGame::reset();
    if (m_bombBoom) {
        dropBombBoom(m_bombBoom);
    }
    clearFruits();
    m_layers[4]->removeAllChildren();
    m_layers[6]->removeAllChildren();
    resetEffects();
    for (G_Juice* j : m_juices) j->setVisible(false);
    m_wave = 0;
    m_launched = 0;
    // With no time left to wait, the first wave starts on the first update after the start effect.
    m_waveTime = 0;
    m_sideWait = 0;
    m_combo[0] = m_combo[1] = 0;
    m_comboTime[0] = m_comboTime[1] = 0;
    setMisses(kStartMisses);
}

void G_FruitGame_Throw::resetEffects() {
    for (G_AniPlayer* eff : {m_effFreeze, m_effBlitz, m_effDouble}) {
        if (!eff) continue;
        // A fade or slide still pending ends in a Hide, which would otherwise strike the overlay
        // or title in the new game.
        eff->stopAllActions();
        eff->setPosition(kCentre);
        eff->setVisible(false);
    }
    if (m_effBlitz) m_effBlitz->setTag(0);
    // Must agree with the hidden overlays, or updateOverlay would play the out action of an effect
    // that is not there.
    m_freezeShown = m_doubleShown = false;
    m_blitzShow->setPosition(512, 476);
    m_blitzShow->setOver();
    for (eng::Particles* fire : m_crazyFire) {
        if (fire) fire->stopEmitting();
    }
    for (eng::Sprite* title : m_titles) {
        if (!title) continue;
        title->stopAllActions();
        title->setVisible(false);
    }
    m_comboShow->setOver();
    setEffect_readyGo(true);
}

void G_FruitGame_Throw::setEffect_readyGo(bool on) {
    if (on) {
        if (m_effStart) {
            m_effStart->setPosition(kCentre);
            m_effStart->setAction(EFF_START, false);
        }
        // The sound plays even when the figure is missing.
        playEffect(MUSIC_EF_FRUIT_START);
    }
    if (m_effStart) m_effStart->setVisible(on);
}

void G_FruitGame_Throw::setMisses(int n) {
    m_misses = n;
    if (m_listener) m_listener->onFruitMisses(n);
}

// ---- effect timers -------------------------------------------------------------------------

void G_FruitGame_Throw::setTimer(int slot, float seconds) {
    // Taken before the base call can start the timer, so that a second double fruit caught during
    // a run keeps the tally of the first.
    bool wasOver = isTimeOver(slot);
    G_FruitGame::setTimer(slot, seconds);
    // Stopping a timer this way starts no fire and shows no title.
    if (seconds <= 0) return;
    if (slot == TIMER_DOUBLE && wasOver) m_scoreX2 = 0;
    if (slot == TIMER_CRAZY) {
        for (eng::Particles* fire : m_crazyFire) {
            if (fire) fire->restart();
        }
        setEffect_title(true, TITLE_CRAZY);
    }
}

void G_FruitGame_Throw::updateTimers(float dt) {
    for (int slot = 0; slot < TIMER_CNT; ++slot) {
        G_Timer& t = m_timers[slot];
        // Skipping timers that are already over makes the end of a crazy run visible exactly once,
        // in the update where it happens. Freeze and double need no such moment, because
        // updateEffects checks them on each pass.
        if (t.isOver()) continue;
        t.update(dt);
        if (slot == TIMER_CRAZY && t.isOver()) stopCrazy();
    }
}

void G_FruitGame_Throw::stopCrazy() {
    for (eng::Particles* fire : m_crazyFire) {
        if (fire) fire->stopEmitting();
    }
    setEffect_title(false, TITLE_CRAZY);
}

// ---- the update ------------------------------------------------------------------------------

void G_FruitGame_Throw::update(float dt) {
    if (updateOver(dt)) return;
    G_FruitGame::update(dt);
    if (m_bombBoom) {
        m_bombBoom->update(dt);
        if (m_bombBoom->isOver()) {
            // The explosion is let go before the run state is written, so the listener is told of
            // the revive offer only after it has left the layer.
            dropBombBoom(m_bombBoom);
            writeRunState(G_GameRun::RUN_REVIVE_OFFER);
        }
        return;
    }
    if (m_effStart && m_effStart->isVisible()) {
        if (m_effStart->isActionOver()) m_effStart->setVisible(false);
        return;
    }
    updateEffects();
    // Sampled once, before updateTimers can end the freeze, so fruits and play timer agree within
    // one update. A freeze slows the fruits and stops the play timer, while launches, effect
    // timers and chains go on at full speed.
    bool frozen = !isTimeOver(TIMER_FREEZE);
    updateFruits(frozen ? dt / kFreezeSlow : dt);
    if (!frozen) m_playTimer.update(dt);
    for (G_Juice* j : m_juices) j->update(dt);
    updateLaunch(dt);
    updateTimers(dt);
    updateCombo(dt);
    if (m_playTimer.isOver()) setOver();
}

void G_FruitGame_Throw::updateFruits(float dt) {
    size_t kept = 0;
    for (size_t i = 0; i < m_fruits.size(); ++i) {
        G_Fruit* f = m_fruits[i];
        if (f->m_dieStep == G_Fruit::DIE_NONE || f->m_dieStep == G_Fruit::DIE_PLAYING) {
            f->update(dt);
            // Packs the survivors to the front in order: if the second of five fruits is gone, the
            // last three move down one place and the list shrinks to four.
            m_fruits[kept++] = f;
            continue;
        }
        // Read before the release below, which may destroy the fruit. Only real fruits thrown from
        // below count as missed; bombs, special fruits and side throws may leave without penalty.
        bool missed = f->m_dieStep == G_Fruit::DIE_LEFT && G_Fruit::isKind(f->m_type) && !f->m_sideLaunch;
        f->removeFromParent();
        f->release();
        if (missed) {
            setMisses(m_misses + 1);
            addCount_miss(1);
        }
    }
    m_fruits.resize(kept);
}

// ---- launches --------------------------------------------------------------------------------

float G_FruitGame_Throw::getLaunchSpaceTime(int wave) const {
    int mode = currentMode();
    if (mode == 6) return 2.0f;
    if (mode == 7) return 1.0f;
    // Wave 1 is followed by a 2.4 s wait, and each later wave by 0.1 s less, down to 1.8 s from
    // wave 7.
    return std::max(2.5f - 0.1f * static_cast<float>(wave), 1.8f);
}

int G_FruitGame_Throw::getLaunchFruitCount(int wave) const {
    int mode = currentMode();
    if (mode == 6 || mode == 7) return G_Tools::getRandom(5, 10);
    // The bounds are ten times the count and the upper one is exclusive. Wave 1 draws 10 to 39, so
    // 1 to 3 fruits; wave 15 draws 50 to 99, so 5 to 9.
    int lo = wave > 14 ? 50 : (wave / 3) * 10 + 10;
    int hi = std::min(wave, 7) * 10 + 30;
    return G_Tools::getRandom(lo, hi) / 10;
}

float G_FruitGame_Throw::getFruitFlyTime() const {
    int mode = currentMode();
    float k = mode == 6 ? 0.02f : mode == 7 ? 0.03f : 0.01f;
    // Time to the top of the flight, so fruits get faster as more are launched. At 0.01 per fruit
    // the draw is 1.1 to 1.59 s after 40 fruits, and the 1 s floor holds for every draw from 99
    // on.
    float t = 1.5f + static_cast<float>(G_Tools::getRandom(50)) / 100.0f - k * static_cast<float>(m_launched);
    return std::max(t, 1.0f);
}

int G_FruitGame_Throw::getFruitType_rd() {
    // In all, 20 % bombs, 70 % plain fruits and 10 % special ones: 6 % score, 1 % frozen, 1 %
    // crazy and 2 % double.
    int r = G_Tools::getRandom(10);
    if (r == 3 || r == 7) return G_Fruit::FRUIT_BOMB;
    if (r == 5) {
        int q = G_Tools::getRandom(100);
        if (q < 60) return G_Fruit::FRUIT_SCORE;
        if (q < 70) return G_Fruit::FRUIT_FROZEN;
        if (q < 80) return G_Fruit::FRUIT_CRAZY;
        return G_Fruit::FRUIT_DOUBLE;
    }
    return G_Tools::getRandom(G_Fruit::FRUIT_KIND_CNT);
}

G_Fruit* G_FruitGame_Throw::doLaunch(int kind, int side) {
    G_Fruit* f = G_Fruit::create();
    if (!f) return nullptr;
    eng::Vec2 start, velocity, accel;
    // A negative kind asks for a random one, which each branch draws in its own way.
    int type = kind;
    float wait = 0;
    if (side == LAUNCH_BELOW) {
        int sx = G_Tools::getRandom(100, 924);
        int ex = G_Tools::getRandom(100, 924);
        // Start and end in the same outer strip would give a nearly vertical throw at the edge, so
        // the end is mirrored: 120 to 200 becomes 120 to 824.
        if ((sx < 250 && ex < 250) || (sx >= 775 && ex >= 775)) ex = 1024 - ex;
        float h = static_cast<float>(G_Tools::getRandom(345, 460));
        float t = getFruitFlyTime();
        start = eng::Vec2(static_cast<float>(sx), G_Fruit::kBottom);
        // Solves the throw for a rise of h + 100 in t seconds. With h 400 and t 1.25 the speed is
        // 800 and the pull -640, so the fruit peaks 500 up after 1.25 s. The sideways distance is
        // spread over 2t, the time to rise and fall back.
        velocity = eng::Vec2(static_cast<float>(ex - sx) / (2 * t), 2 * (h + 100) / t);
        accel = eng::Vec2(0, -2 * (h + 100) / (t * t));
        // Spreads the fruits of one wave over up to a second.
        wait = static_cast<float>(G_Tools::getRandom(100)) / 100.0f;
        if (type < 0) type = getFruitType_rd();
    } else {
        int tx = G_Tools::getRandom(512, 819);
        // Throws from the right mirror those from the left, so both cross the middle or at least
        // reach it.
        if (side == LAUNCH_RIGHT) tx = 1024 - tx;
        float sx = side == LAUNCH_LEFT ? -100.0f : 1124.0f;
        float sy = static_cast<float>(G_Tools::getRandom(50, 150));
        float h = static_cast<float>(G_Tools::getRandom(345, 460));
        float t = 1.0f + static_cast<float>(G_Tools::getRandom(30)) / 100.0f;
        start = eng::Vec2(sx, sy);
        velocity = eng::Vec2((static_cast<float>(tx) - sx) / (2 * t), 2 * (h - sy) / t);
        accel = eng::Vec2(0, -2 * (h - sy) / (t * t));
        // Random side throws are plain fruits only, so a crazy run brings no bombs from the sides.
        if (type < 0) type = G_Tools::getRandom(G_Fruit::FRUIT_KIND_CNT);
    }
    f->set(type, 0, G_Fruit::isKind(type) ? m_fruitTex[type][0] : nullptr);
    f->setPosition(start);
    f->setMove(velocity, accel);
    f->m_waitTime = wait;
    f->m_lifeTime = kFruitLifeTime;
    f->setAngleRD();
    // Keeps updateFruits from counting this fruit as missed.
    f->m_sideLaunch = side != LAUNCH_BELOW;
    f->retain();   // the list's reference
    m_fruits.push_back(f);
    m_layers[4]->addChild(f);
    return f;
}

void G_FruitGame_Throw::updateLaunch(float dt) {
    // The wave clock stands still during a crazy run and goes on from the same value afterwards.
    if (isTimeOver(TIMER_CRAZY)) {
        m_waveTime -= dt;
        if (m_waveTime > 0) return;
        int w = ++m_wave;
        m_waveTime = getLaunchSpaceTime(w);
        int n = getLaunchFruitCount(w);
        for (int i = 0; i < n; ++i) doLaunch(-1, LAUNCH_BELOW);
        // Added after the loop, so all fruits of a wave draw their flight time from the same
        // total. Side throws are left out.
        m_launched += n;
        return;
    }
    if (--m_sideWait < 0) {
        m_sideWait = kSideWait;
        doLaunch(-1, LAUNCH_LEFT);
        doLaunch(-1, LAUNCH_RIGHT);
    }
}

// ---- touches and cuts ------------------------------------------------------------------------

bool G_FruitGame_Throw::cutOrStrike(G_Fruit* f, float angle, const eng::Vec2* a, const eng::Vec2& p) {
    // With the shield running a bomb is knocked away and stays in the list. A true result, by
    // contrast, tells the caller to release the list's reference and clear the entry.
    if (f->m_type == G_Fruit::FRUIT_BOMB && !isTimeOver(TIMER_SHIELD)) {
        if (a) {
            f->doStrikeFly(*a, p);
        } else {
            f->doStrikeFly(p);
        }
        return false;
    }
    return doFruitCut(f, angle);
}

void G_FruitGame_Throw::dropRemoved() {
    m_fruits.erase(std::remove(m_fruits.begin(), m_fruits.end(), nullptr), m_fruits.end());
}

bool G_FruitGame_Throw::doTouchBegan(const eng::Vec2& p) {
    if (isOver()) return false;
    G_FruitGame::doTouchBegan(p);
    // Entries are only set to null inside the loop, so indices stay valid; dropRemoved closes the
    // gaps afterwards.
    size_t n = m_fruits.size();
    for (size_t i = 0; i < n; ++i) {
        G_Fruit* f = m_fruits[i];
        if (!f || !f->isCanCut() || !f->isTouch(p)) continue;
        if (cutOrStrike(f, kTapAngle, nullptr, p)) {
            f->release();
            m_fruits[i] = nullptr;
        }
    }
    dropRemoved();
    return true;
}

bool G_FruitGame_Throw::doTouchMove(const eng::Vec2& p) {
    if (isOver()) return false;
    // Kept before the base handler can change it, since both the angle and the hit test need the
    // start of this stroke.
    eng::Vec2 a = m_lastTouch;
    G_FruitGame::doTouchMove(p);
    float angle = G_Tools::getAngle_Hor_R(a, p) * kDegPerRad;
    size_t n = m_fruits.size();
    for (size_t i = 0; i < n; ++i) {
        G_Fruit* f = m_fruits[i];
        if (!f || !f->isCanCut() || !f->isCross(a, p)) continue;
        if (cutOrStrike(f, angle, &a, p)) {
            f->release();
            m_fruits[i] = nullptr;
        }
    }
    dropRemoved();
    return true;
}

bool G_FruitGame_Throw::doTouchEnd(const eng::Vec2& p) { return G_FruitGame::doTouchEnd(p); }

bool G_FruitGame_Throw::doFruitCut(G_Fruit* f, float angle) {
    int type = f->m_type;
    addCuts(type);
    eng::Vec2 pos = f->getPosition();
    if (G_Fruit::isKind(type)) {
        addCutFruit(type, pos);
        addJuice(f, angle);
        bool crit = G_Tools::getRandom(20) == 10;
        addScore(crit ? 10 : 1);
        addCount_cut(1);
        // The chain length before this cut sets the time allowed for the next one: 0.5 s after the
        // first cut, 0.4 s after the second, and 0.1 s from the fifth on.
        int n = m_combo[COMBO_CUT];
        addCombo(COMBO_CUT, std::max(0.5f - 0.1f * static_cast<float>(n), 0.1f));
        if (crit) {
            playEffectCopy(m_effStart, EFF_CRIT, pos);
            playEffect(MUSIC_EF_FRUIT_CRIT);
        }
        // Read again because addCombo has just counted this cut, so the third quick cut is the
        // first one shown.
        int chain = m_combo[COMBO_CUT];
        if (chain >= 3) {
            m_comboShow->setPosition(pos);
            m_comboShow->setShow(chain, chain);
        }
        playEffect(MUSIC_EF_FRUIT_00 + type);
        // The fruit stays in the list as dying, so the result is false and the caller must not
        // release it.
        f->setDie();
        return false;
    }
    switch (type) {
        case G_Fruit::FRUIT_SCORE:
            addScore(25);
            playEffectCopy(m_effStart, EFF_BONUS, pos);
            playEffect(G_Tools::getRandom(2) == 0 ? MUSIC_EF_FRUIT_SCORE0 : MUSIC_EF_FRUIT_SCORE1);
            f->setDie();
            return false;
        case G_Fruit::FRUIT_CRAZY:
            setTimer(TIMER_CRAZY, 5.0f);
            playEffect(MUSIC_EF_FRUIT_CRAZY);
            f->setDie();
            return false;
        case G_Fruit::FRUIT_FROZEN:
            setTimer(TIMER_FREEZE, 5.0f);
            playEffect(MUSIC_EF_FRUIT_FREEZE);
            f->setDie();
            return false;
        case G_Fruit::FRUIT_DOUBLE:
            setTimer(TIMER_DOUBLE, 10.0f);
            playEffect(MUSIC_EF_FRUIT_X2);
            f->setDie();
            return false;
        default:
            break;
    }
    // A bomb.
    int mode = currentMode();
    if (mode == 5 || mode == 8) {
        if (!m_bombBoom) {
            // The bomb passes to the explosion, or just leaves its layer if one is already
            // running. Either way true makes the caller drop the list's reference.
            m_bombBoom = startBombBoom(f, pos);
        } else {
            f->removeFromParent();
        }
        playEffect(MUSIC_EF_FRUIT_BOOM0);
        return true;
    }
    if (mode == 6 || mode == 7) {
        addScore(-10);
        // Both chains end without paying out: with their times at 0, updateCombo passes over them.
        m_combo[0] = m_combo[1] = 0;
        m_comboTime[0] = m_comboTime[1] = 0;
        playEffect(MUSIC_EF_FRUIT_BOOM1);
    }
    f->setDie();
    return false;
}

void G_FruitGame_Throw::addJuice(G_Fruit* f, float angle) {
    int c = f->getColorIndex();
    addSplash(c, f->getPosition());
    for (G_Juice* j : m_juices) {
        // When every juice of the pool is in use, the cut shows only its splash.
        if (j->isVisible()) continue;
        j->setLight(c, angle);
        if (G_Tools::getRandom(3) == 1) j->setShape(c, angle, 2);
        j->setPosition(f->getPosition());
        j->setVisible(true);
        return;
    }
}

void G_FruitGame_Throw::doRevive() {
    setMisses(kStartMisses);
    m_playTimer.m_elapsed = 0;
    for (size_t i = 0; i < m_fruits.size(); ++i) {
        G_Fruit* f = m_fruits[i];
        // Clears the screen of plain fruits as if each were tapped, with score and chain. Bombs
        // must stay excluded: their cut can return true, which this loop does not handle.
        if (f->isCanCut() && G_Fruit::isKind(f->m_type)) doFruitCut(f, kTapAngle);
    }
    if (m_bombBoom) m_bombBoom->setBomb(nullptr);
}

void G_FruitGame_Throw::setOver() {
    // A negative time means the game is still running, so a second call changes nothing.
    if (m_overTime >= 0) return;
    // Asked before the timers are reset. stopCrazy has to be called here because updateTimers no
    // longer runs once the game is over.
    bool crazy = !isTimeOver(TIMER_CRAZY);
    m_overTime = 0;
    resetTimers();
    if (crazy) stopCrazy();
}

bool G_FruitGame_Throw::updateOver(float dt) {
    if (m_overTime < 0) return false;
    float before = m_overTime;
    m_overTime += dt;
    // Comparing the time before and after the step reports the win once, even when a long step
    // jumps past the delay.
    if (before <= kOverDelay && m_overTime > kOverDelay) writeRunState(G_GameRun::RUN_OVER_WIN);
    return true;
}

// ---- chains ----------------------------------------------------------------------------------

void G_FruitGame_Throw::addCombo(int slot, float window) {
    int count = ++m_combo[slot];
    m_comboTime[slot] = window;
    if (slot == COMBO_CUT) {
        // The sound climbs with the chain: 3 cuts play the first, 4 the second, and 8 or more stay
        // on the sixth.
        if (count >= 3) playEffect(MUSIC_EF_FRUIT_COMBO1 + std::min(count, 8) - 3);
        setCombo1_max(count);
        return;
    }
    if (count == 3) playEffect(MUSIC_EF_FRUIT_BLITZ);
    // Pays at every third step from 6: a count of 6 gives 15 points, 9 gives 30, and 7 or 8 give
    // nothing.
    if (count >= 4 && (count - 3) % 3 == 0) {
        int bonus = 5 * (count - 3);
        addScore(bonus);
        m_blitzShow->setShow(bonus);
        // Counts 6, 9, 12, 15 and 18 step through five sounds, and from 21 on the last one
        // repeats.
        playEffect(count < 21 ? MUSIC_EF_FRUIT_BLITZ1 + (count - 3) / 3 - 1 : MUSIC_EF_FRUIT_BLITZ6);
    }
}

void G_FruitGame_Throw::updateCombo(float dt) {
    for (int s = 0; s < 2; ++s) {
        if (m_comboTime[s] <= 0) continue;
        m_comboTime[s] -= dt;
        if (m_comboTime[s] > 0) continue;
        int n = m_combo[s];
        // A cut chain of three or more pays when its window runs out: five cuts add 5 points,
        // count as one combo, and lengthen the second chain by one with a new 5 s window.
        if (s == COMBO_CUT && n >= 3) {
            addCombo(COMBO_BLITZ, kBlitzWindow);
            addScore(n);
            addCombo2_times(1);
        } else if (s == COMBO_BLITZ && n >= 3) {
            playEffect(MUSIC_EF_FRUIT_BLITZ_END);
        }
        m_combo[s] = 0;
        m_comboTime[s] = 0;
    }
}

// ---- overlays and titles ---------------------------------------------------------------------

void G_FruitGame_Throw::updateEffects() {
    updateOverlay(m_effFreeze, m_freezeShown, !isTimeOver(TIMER_FREEZE), EFF_FREEZE_IN, TITLE_FREEZE);
    updateOverlay(m_effDouble, m_doubleShown, !isTimeOver(TIMER_DOUBLE), EFF_DOUBLE_IN, TITLE_DOUBLE);
    updateBlitzOverlay();
}

void G_FruitGame_Throw::updateOverlay(G_AniPlayer* eff, bool& shown, bool running, int actionIn, int title) {
    // Each overlay uses three actions in a row: in, loop, out. Freeze has 4, 5 and 6; double has
    // 7, 8 and 9.
    const int actionLoop = actionIn + 1, actionOut = actionIn + 2;
    int current = eff ? eff->getCurActionIndex() : -1;
    if (running) {
        if (!shown) {
            shown = true;
            if (eff) {
                eff->setVisible(true);
                eff->setAction(actionIn, false);
            }
            setEffect_title(true, title);
        } else if (eff && current != actionIn && current != actionLoop) {
            // The effect was renewed while the out action was playing, so it comes in again.
            eff->setAction(actionIn, false);
            setEffect_title(true, title);
        }
        // Asks for the index again, because the lines above may just have changed the action.
        if (eff && eff->getCurActionIndex() == actionIn && eff->isActionOver()) eff->setAction(actionLoop, true);
        return;
    }
    if (!shown) return;
    // Without a figure the flag alone still brings the title in and sends it out.
    if (!eff) {
        shown = false;
        setEffect_title(false, title);
    } else if (current != actionOut) {
        eff->setAction(actionOut, false);
        setEffect_title(false, title);
    } else if (eff->isActionOver()) {
        // Hidden only after the out action has finished; the title already left when that action
        // began.
        eff->setVisible(false);
        shown = false;
    }
}

void G_FruitGame_Throw::updateBlitzOverlay() {
    G_AniPlayer* eff = m_effBlitz;
    if (!eff) return;
    if (m_combo[COMBO_BLITZ] >= 3) {
        if (!eff->isVisible()) {
            eff->setVisible(true);
            eff->setOpacity(0);
            eff->setTag(0);
        }
        // Tag 1 means shown or fading in, 0 hidden or fading out, so each fade starts once. If the
        // chain is back at 3 during a fade-out, stopping the actions cancels the pending Hide.
        if (eff->getTag() == 0) {
            eff->setTag(1);
            eff->stopAllActions();
            eff->runAction(eng::FadeIn::create(0.2));
            eff->setAction(EFF_BLITZ, true);
        }
    } else if (eff->isVisible() && eff->getTag() == 1) {
        eff->setTag(0);
        eff->stopAllActions();
        eff->runAction(eng::Sequence::create(
            {eng::FadeOut::create(0.2), eng::CallFunc::create([eff] { eff->setAction(EFF_BLITZ, false); }),
             eng::Hide::create()}));
    }
}

void G_FruitGame_Throw::setEffect_title(bool show, int i) {
    eng::Sprite* title = getTitle(i);
    if (!title) return;
    // Cancels a slide that may still end in hiding the title.
    title->stopAllActions();
    if (show) {
        if (!title->isVisible()) {
            int slot = 0;
            for (; slot < kTitleCnt; ++slot) {
                bool held = false;
                for (int k = 0; k < kTitleCnt; ++k) {
                    // A title keeps its slot in its tag and holds it until hidden, even while
                    // sliding out. With freeze in the middle, a new double title takes slot 1 at x
                    // 337.
                    if (k != i && m_titles[k] && m_titles[k]->isVisible() && m_titles[k]->getTag() == slot) held = true;
                }
                if (!held) break;
            }
            if (slot >= kTitleCnt) slot = 0;
            title->setTag(slot);
            // Starts 80 above its slot and slides down; a title that is already visible just moves
            // back to its own slot.
            title->setPosition(kTitleSlots[slot] + eng::Vec2(0, kTitleRise));
            title->setVisible(true);
        }
        int slot = std::max(0, std::min(title->getTag(), kTitleCnt - 1));
        title->runAction(eng::MoveTo::create(kTitleMove, kTitleSlots[slot]));
        return;
    }
    if (!title->isVisible()) return;
    // Keeps the tag within the bounds of kTitleSlots, as it is used as an index.
    int slot = std::max(0, std::min(title->getTag(), kTitleCnt - 1));
    title->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kTitleMove, kTitleSlots[slot] + eng::Vec2(0, kTitleRise)), eng::Hide::create()}));
}

}  // namespace Y_Arcade
