/*
 * Keeps a round's layers, blade, score, counters and timers, and puts the effects of a cut into
 * the layers. init creates the layers first, because the blade and its sparks are attached to
 * them, and loads the cut images before play; reset clears a round's numbers and keeps the nodes.
 * Touches steer the blade and its swish sound, while the score and counter methods also feed
 * achievements in certain modes.
 */
#include "casual/fruit/G_FruitGame.h"

#include <algorithm>
#include <cstdio>

#include "casual/fruit/G_BombBoom.h"
#include "casual/fruit/G_Fruit.h"
#include "eng/Particles.h"
#include "eng/Streak.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr float kSlashCooldown = 0.5f;
constexpr float kSlashMinDistSq = 400.0f;   // more than 20 points since the previous move
constexpr float kHalfLifeTime = 5.0f;

// Adds n to the three tiers of an achievement counter, saving with the last.
void addAchi(int first, int n) {
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    achi->addValue(first, n, false);
    achi->addValue(first + 1, n, false);
    achi->addValue(first + 2, n, true);
}
}  // namespace

G_FruitGame::~G_FruitGame() {
    freeTimers();
    for (auto& kind : m_fruitTex)
        for (eng::Texture*& t : kind)
            if (t) t->release();
}

// Each texture is retained until the destructor, so a cut does not have to look its halves up by
// name. One that fails to load stays null, and G_Fruit::set then falls back to the name.
void G_FruitGame::initCutResources() {
    char name[64];
    for (int k = 0; k < G_Fruit::FRUIT_KIND_CNT; ++k) {
        for (int p = 0; p < 3; ++p) {
            std::snprintf(name, sizeof name, "img/fruit/fruit_%d_%d.png", k, p);
            m_fruitTex[k][p] = eng::TextureCache::shared()->add(name);
            if (m_fruitTex[k][p]) m_fruitTex[k][p]->retain();
        }
    }
    for (int c = 0; c < 5; ++c) {
        std::snprintf(name, sizeof name, "img/fruit/fruit_splash%d.plist", c);
        // Created only to read its duration. A missing effect is marked -2, which addSplash
        // rejects with its test for less than -1, while a real duration of -1 would still pass.
        eng::Particles* probe = eng::Particles::create(name);
        m_splashDuration[c] = probe ? probe->getDuration() : -2.0f;
    }
}

bool G_FruitGame::init() {
    if (!eng::Node::init()) return false;
    for (int i = 0; i < kLayerCnt; ++i) {
        m_layers[i] = eng::Node::create();
        m_layers[i]->setPosition(0, 0);
        // The z-order rises with the index, so the blade on layer 5 draws above the halves and
        // splashes on 4, and the explosion on 7 above both.
        addChild(m_layers[i], i + 1);
    }
    initLight();
    initTimers();
    initCutResources();
    m_playTimer = G_Timer();
    return true;
}

// Only the swish cooldown runs here; the timer slots advance in updateTimers, which has to be
// called separately.
void G_FruitGame::update(float dt) { m_slashCooldown -= dt; }

void G_FruitGame::reset() {
    setLight(0);
    resetTimers();
    m_playTimer.m_elapsed = 0;
    m_playTimer.m_duration = -1;
    m_tasks = m_stage = m_score = m_scoreX2 = m_scoreHigh = 0;
    m_countCut = m_countMiss = m_combo1Max = m_combo2Times = 0;
    std::fill(std::begin(m_cuts), std::end(m_cuts), 0);
    // isOver tests for 0 or more, so -1 means the round is still running.
    m_overTime = -1;
}

void G_FruitGame::initLight() {
    m_light = 0;
    char texture[64];
    std::snprintf(texture, sizeof texture, "img/%s%d.png", "fruit/light", 0);
    m_blade = eng::Streak::create(0.3f, 1, 10, eng::Color3B{255, 255, 255}, texture);
    if (m_blade) {
        m_blade->setBlendFunc(eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha});
        m_blade->reset();
        m_layers[5]->addChild(m_blade);
    }
    for (int i = 0; i < kSparkCnt; ++i) {
        m_bladeFire[i] = eng::Particles::create("img/fruit/knife_fire.plist");
        if (!m_bladeFire[i]) continue;
        m_bladeFire[i]->stopEmitting();
        m_layers[5]->addChild(m_bladeFire[i]);
    }
}

void G_FruitGame::setLight(int n) {
    if (n == m_light) return;
    m_light = n;
    for (int i = 0; i < kSparkCnt; ++i) {
        // Only stops sparks that do not belong to the new light. Those that do belong start at the
        // next doTouchBegan.
        if (m_bladeFire[i] && m_bladeFire[i]->isActive() && !isLightPsqShow(i)) m_bladeFire[i]->stopEmitting();
    }
}

// Spark 0 burns for lights 0 to 2, spark 1 is added for light 1 and spark 2 for light 2; other
// lights have none.
bool G_FruitGame::isLightPsqShow(int i) {
    if (i == 0) return m_light >= 0 && m_light <= 2;
    if (i == 1) return m_light == 1;
    if (i == 2) return m_light == 2;
    return false;
}

void G_FruitGame::setPlayTime(int seconds) {
    m_playTimer.m_elapsed = 0;
    m_playTimer.m_duration = seconds;
}

G_Timer* G_FruitGame::getPlayTimer() { return &m_playTimer; }
void G_FruitGame::addStage(int n) { m_stage += n; }
int G_FruitGame::getStage() { return m_stage; }
void G_FruitGame::setScore(int n) { m_score = n; }

void G_FruitGame::addScore(int n) {
    if (!isTimeOver(TIMER_DOUBLE)) {
        // While the double slot runs, points count twice and are also summed in m_scoreX2, which
        // cannot drop below 0. With m_scoreX2 at 6 and n = -5, x2 becomes 0 and n becomes -6, so
        // the score loses 6 rather than 10.
        int x2 = std::max(0, m_scoreX2 + 2 * n);
        n = x2 - m_scoreX2;
        m_scoreX2 = x2;
    }
    m_score = std::max(0, m_score + n);
    if (m_score > m_scoreHigh) {
        // Only the rise above the round's best is added, so regained points do not count twice: a
        // best of 100, a drop to 80 and a climb to 110 add 10. It has to come before m_scoreHigh
        // is updated.
        if (currentMode() == 7) addAchi(ACHI_HIGHSCORE_0, m_score - m_scoreHigh);
        m_scoreHigh = m_score;
    }
}

int G_FruitGame::getScore() { return m_score; }
int G_FruitGame::getScore_x2() { return m_scoreX2; }

void G_FruitGame::addCount_cut(int n) {
    m_countCut += n;
    if (currentMode() == 5) addAchi(ACHI_CUT_0, n);
}

int G_FruitGame::getCount_cut() { return m_countCut; }
void G_FruitGame::addCount_miss(int n) { m_countMiss += n; }
int G_FruitGame::getCount_miss() { return m_countMiss; }
void G_FruitGame::setCombo1_max(int n) { m_combo1Max = std::max(m_combo1Max, n); }
int G_FruitGame::getCombo1_max() { return m_combo1Max; }

void G_FruitGame::addCombo2_times(int n) {
    m_combo2Times += n;
    if (currentMode() == 6) addAchi(ACHI_BLITZ_0, n);
}

int G_FruitGame::getCombo2_times() { return m_combo2Times; }

void G_FruitGame::addCuts(int type) {
    // Types outside the table are ignored here and read as 0 in getCuts, so callers need no range
    // check.
    if (type >= 0 && type < kCutTypeCnt) m_cuts[type] += 1;
}

int G_FruitGame::getCuts(int type) { return type >= 0 && type < kCutTypeCnt ? m_cuts[type] : 0; }
void G_FruitGame::addTasks() { m_tasks += 1; }
int G_FruitGame::getTasks() { return m_tasks; }

void G_FruitGame::initTimers() { resetTimers(); }
void G_FruitGame::freeTimers() {}

void G_FruitGame::resetTimers() {
    for (G_Timer& t : m_timers) t = G_Timer();
}

void G_FruitGame::updateTimers(float dt) {
    for (G_Timer& t : m_timers) t.update(dt);
}

void G_FruitGame::setTimer(int slot, float seconds) {
    G_Timer* t = getTimer(slot);
    if (!t) return;
    t->m_elapsed = 0;
    t->m_duration = seconds;
}

G_Timer* G_FruitGame::getTimer(int slot) { return slot >= 0 && slot < TIMER_CNT ? &m_timers[slot] : nullptr; }

bool G_FruitGame::isTimeOver(int slot) {
    G_Timer* t = getTimer(slot);
    // An unknown slot counts as run out, so asking for one never looks like a running effect.
    return !t || t->isOver();
}

bool G_FruitGame::doTouchBegan(const eng::Vec2& p) {
    if (m_blade) {
        m_blade->reset();
        m_blade->setPosition(p);
    }
    for (int i = 0; i < kSparkCnt; ++i) {
        if (!m_bladeFire[i] || !isLightPsqShow(i)) continue;
        m_bladeFire[i]->restart();
        m_bladeFire[i]->setPosition(p);
    }
    // Lets the first quick move of a new touch sound at once, whatever is left of the last
    // cooldown.
    m_slashCooldown = 0;
    m_lastTouch = p;
    return true;
}

bool G_FruitGame::doTouchMove(const eng::Vec2& p) {
    eng::Vec2 d = p - m_lastTouch;
    // The distance is taken from the previous move event, not from the start of the touch, so a
    // slow drag stays silent however long it gets. A step of (12, 16) gives exactly 400 and is
    // still too short.
    if (m_slashCooldown <= 0 && d.x * d.x + d.y * d.y > kSlashMinDistSq) {
        m_slashCooldown = kSlashCooldown;
        playEffect(MUSIC_EF_FRUIT_LIGTH1 + G_Tools::getRandom(6));
    }
    if (m_blade) m_blade->setPosition(p);
    for (eng::Particles* spark : m_bladeFire) {
        if (spark && spark->isActive()) spark->setPosition(p);
    }
    m_lastTouch = p;
    return true;
}

bool G_FruitGame::doTouchEnd(const eng::Vec2& p) {
    for (eng::Particles* spark : m_bladeFire) {
        if (spark) spark->stopEmitting();
    }
    return true;
}

void G_FruitGame::doRevive() {}
void G_FruitGame::setOver() {}
bool G_FruitGame::isOver() { return m_overTime >= 0; }
bool G_FruitGame::updateOver(float dt) { return false; }

void G_FruitGame::writeRunState(int state) {
    // Stored before the listener is told, so a listener that reads the run state already finds the
    // new one.
    G_GameRun::getShared()->m_runState = state;
    if (m_listener) m_listener->onFruitRunState(state);
}

int G_FruitGame::currentMode() { return G_GameRun::getShared()->m_modeIdx; }

void G_FruitGame::playEffect(int id) { G_Music::getShared()->play_EF(id, false); }

void G_FruitGame::addCutFruit(int kind, const eng::Vec2& pos) {
    for (int part = 1; part <= 2; ++part) {
        G_Fruit* half = G_Fruit::create();
        if (!half) return;
        // The kind is checked before it indexes the texture table; other types pass no texture.
        half->set(kind, part, G_Fruit::isKind(kind) ? m_fruitTex[kind][part] : nullptr);
        half->setPosition(pos);
        float h = static_cast<float>(G_Tools::getRandom(80, 120));
        float t = static_cast<float>(G_Tools::getRandom(20, 30)) / 100.0f;
        float c = static_cast<float>(G_Tools::getRandom(150, 300));
        // The speeds are worked out so that a half rises h points in t seconds and then falls.
        // With h = 100 and t = 0.25 the start speed is 800 and the acceleration -3200, which peaks
        // after 0.25 s at 100 points. Part 1 drifts left and part 2 right.
        half->setMove(eng::Vec2(part == 1 ? -c : c, 2 * h / t), eng::Vec2(0, -2 * h / (t * t)));
        half->setAngleRD();
        half->m_lifeTime = kHalfLifeTime;
        // The game keeps no pointer to the halves, so the engine steps them; they stop by
        // themselves on leaving the screen or after kHalfLifeTime.
        half->scheduleUpdate();
        m_layers[4]->addChild(half);
    }
}

void G_FruitGame::addSplash(int colour, const eng::Vec2& pos) {
    // Specials and bombs have colour -1 and end here without a splash.
    if (colour < 0 || colour >= 5 || m_splashDuration[colour] < -1) return;
    eng::Particles* splash = eng::Particles::createWithDuration(m_splashDuration[colour]);
    if (!splash) return;
    splash->setPosition(pos);
    splash->setAutoRemoveWhenDone(true);
    m_layers[4]->addChild(splash, 1);
}

G_BombBoom* G_FruitGame::startBombBoom(eng::Node* bomb, const eng::Vec2& pos) {
    G_BombBoom* boom = G_BombBoom::create();
    // This reference belongs to the caller and comes on top of the layer's. It keeps the boom
    // valid for polling isOver until dropBombBoom gives it back.
    boom->retain();
    boom->setBomb(bomb);
    boom->setPosition(pos);
    boom->doStartBoom();
    m_layers[7]->addChild(boom, 1000);
    return boom;
}

void G_FruitGame::dropBombBoom(G_BombBoom*& boom) {
    if (!boom) return;
    // Removed first, while the caller's reference still keeps the object alive. The pointer is
    // passed by reference and cleared, so a second call does nothing.
    boom->removeFromParent();
    boom->release();
    boom = nullptr;
}

void G_FruitGame::playEffectCopy(G_AniPlayer* figure, int action, const eng::Vec2& pos) {
    if (!figure) return;
    // Playing a copy leaves the original figure as it is and lets several effects overlap. Each
    // copy removes itself when its action is over.
    G_AniPlayer* copy = figure->copy();
    if (!copy) return;
    copy->setPosition(pos);
    copy->setVisible(true);
    copy->setAction(action, false);
    copy->setAutoRemoveOnOver(true);
    m_layers[7]->addChild(copy);
    copy->release();   // the copy came with the caller's reference; the layer holds it now
}

}  // namespace Y_Arcade
