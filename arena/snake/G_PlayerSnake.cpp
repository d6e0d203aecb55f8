/*
 * Gives a snake its score, timers, skills and life cycle. The score decides the length: each
 * update turns it into a length through getLen_score before moving the body. Code that shortens
 * the body must therefore lower the score too, or the next update grows it back. doStart begins a
 * round with cleared counters, doDie turns the body into food, and doRevive or doReborn brings the
 * snake back. The timers are made in init, which must run before the methods that read them.
 */
#include "arena/snake/G_PlayerSnake.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "arena/G_ObjFood.h"
#include "arena/snake/G_SnakeGame.h"
#include "arena/snake/G_SnakeListener.h"
#include "eng/FadeOut.h"
#include "eng/Label.h"
#include "eng/MoveTo.h"
#include "eng/Particles.h"
#include "eng/ProgressTimer.h"
#include "eng/RemoveSelf.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/VirusData.h"

namespace Y_Arcade {

namespace {

int modeIdx() { return G_GameRun::getShared()->m_modeIdx; }

// Includes the dragon, unlike isBossHead, which covers just the two heads with a single large
// body.
bool isBossKind(int kind) { return kind >= G_ObjSnake::HEAD_BOSS_DRAGON && kind <= G_ObjSnake::HEAD_BOSS_BLAST; }

// f(L) of the growth rule.
int growFactor(int len) {
    // The factor jumps between bands: 8 at length 50, 10 at 51, 100 at 200 and 201 at 201.
    if (len <= 50) return len / 6;
    if (len <= 100) return len / 5;
    if (len <= 130) return len / 4;
    if (len <= 160) return len / 3;
    if (len <= 200) return len / 2;
    return len;
}

G_AniPlayer* addEffect(eng::Node* parent, const char* name, int action, bool loop, int z) {
    G_AniPlayer* e = G_AniPlayer::create(name, G_AniPlayer::ANI_ARMATURE);
    if (!e) return nullptr;
    e->setAction(action, loop);
    e->setVisible(false);
    parent->addChild(e, z);
    return e;
}

}  // namespace

G_PlayerSnake::~G_PlayerSnake() { delete[] m_timers; }

bool G_PlayerSnake::init() {
    if (!G_ObjSnake::init()) return false;
    m_heartLayer = eng::Node::create();
    addChild(m_heartLayer, 300);
    m_hurtLayer = eng::Node::create();
    addChild(m_hurtLayer, 300);
    initEffectShow();
    m_timers = new G_Timer[TIMER_CNT];
    return true;
}

void G_PlayerSnake::initEffectShow() {
    // The z values put the double and boss effects under the body layer (100), and the shield and
    // magnet effects over the head (200).
    m_shieldEff = addEffect(this, "snake_skill", 0, true, 250);
    m_doubleEff = addEffect(this, "snake_skill", 2, true, 50);
    m_magnetEff = addEffect(this, "snake_skill", 1, true, 260);
    m_bossEff = addEffect(this, "boss_eff", 0, false, 10);
}

void G_PlayerSnake::setTimer(int slot, float total) {
    m_timers[slot].m_elapsed = 0;
    m_timers[slot].m_duration = total;
}

void G_PlayerSnake::resetTimers() {
    for (int i = 0; i <= 5; ++i) setTimer(i, 0);
}

void G_PlayerSnake::updateTimers(float dt) {
    for (int i = 0; i < TIMER_CNT; ++i) m_timers[i].update(dt);
}

bool G_PlayerSnake::canBeKilled() const { return !isDie() && m_timers[TIMER_SHIELD].isOver(); }

bool G_PlayerSnake::canAttack() const { return !isDie() && m_timers[TIMER_ATTACK].isOver(); }

// ---- score and length ----------------------------------------------------------------------------

int G_PlayerSnake::getGrowScore(int len) { return (growFactor(len) + 30) * len + 500; }

// Sums the growth steps from the minimum length up to len: with a minimum of 4, length 6 needs 620
// + 650 = 1270. The 64-bit sum stops once past INT_MAX, so the result is capped instead of
// overflowing.
int G_PlayerSnake::getScore_len(int len) const {
    long long sum = 0;
    for (int l = getMinLen(); l < len && sum <= INT_MAX; ++l) sum += getGrowScore(l);
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

// Inverse of getScore_len: with a minimum of 4, score 1269 gives length 5 and 1270 gives 6. The
// last answer is kept because updateBody asks on every call; its key includes the minimum length,
// which changes the result as well.
int G_PlayerSnake::getLen_score(int score) const {
    if (score == m_lenCacheScore && getMinLen() == m_lenCacheMin) return m_lenCacheLen;
    int rest = score, l = getMinLen();
    while (rest >= 1 && getGrowScore(l) <= rest) {
        rest -= getGrowScore(l);
        ++l;
    }
    m_lenCacheScore = score;
    m_lenCacheMin = getMinLen();
    m_lenCacheLen = l;
    return l;
}

void G_PlayerSnake::addAchi(const int (&ids)[3], int n) {
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    if (!achi) return;
    for (int i = 0; i < 3; ++i) achi->addValue(ids[i], n, i == 2);
}

void G_PlayerSnake::setScore(int n) {
    m_score = std::max(n, 0);
    if (m_score > m_achiMark) {
        // Counts the multiples of 200 passed: from 350 to 610 gives 3 - 1 = 2. The mark does not
        // fall with the score, so points lost and won back are not counted twice.
        int d = m_score / 200 - m_achiMark / 200;
        if (d > 0 && isHero() && modeIdx() == 0) addAchi({3, 4, 5}, d);
        m_achiMark = m_score;
    }
    if (m_roundTotal < m_score) m_roundTotal = m_score;
}

void G_PlayerSnake::updateBody(float dt) {
    int len = getLen_score(m_score);
    // At the stage's growth limit the score is held one point below the next length: with minimum
    // 2 and limit 30, the length stops at 32 and the score at getScore_len(33) - 1.
    if (m_stage && len > getMinLen() + m_stage->growLimit) {
        len = getMinLen() + m_stage->growLimit;
        m_score = getScore_len(len + 1) - 1;
    }
    addBody(len - getLen(), true);
    // A boost makes two normal steps instead of one long one, which keeps the path points, and so
    // the segments, evenly spaced.
    int moves = m_timers[TIMER_BLUST].isOver() ? 1 : 2;
    float step = getHead() == HEAD_BOSS_DRAGON ? 7.5f : 5.0f;
    for (int i = 0; i < moves; ++i) updateMove(step, m_actionArea);
}

// While updateDie returns true nothing else runs. Timers and heading are updated before updateBody
// uses them; hearts, hurt numbers and effects follow because they read the new head position.
void G_PlayerSnake::update(float dt) {
    if (updateDie(dt)) return;
    if (m_eatCooldown >= 0) m_eatCooldown -= dt;
    updateTimers(dt);
    updateAngle();
    updateBody(dt);
    updateHeart();
    m_hurtLayer->setPosition(getHeadPos() + eng::Vec2(0, 60));
    updateEffectShow();
}

// ---- eating, boosting, damage, counters -----------------------------------------------------------

void G_PlayerSnake::doEatFood(G_ObjFood* food) {
    int v = food->getValue();
    // The factors multiply: 500 points become 1000 for a rival with a boss head, 2000 while the
    // double timer runs, and 1000 again at a food rate of 0.5.
    if (!isHero() && isBossKind(getHead())) v *= 2;
    if (!m_timers[TIMER_DOUBLE].isOver()) v = static_cast<int>(2.0f * static_cast<float>(v));
    if (m_stage) v = static_cast<int>(m_stage->foodRate * static_cast<float>(v));
    setScore(m_score + v);
    if (v >= 1) m_roundTotal += v;
    ++m_foods;
    if (isHero() && food->isDeathDebris() && m_eatCooldown <= 0) {
        m_eatCooldown = 0.3f;
        G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_EAT, false);
    }
}

bool G_PlayerSnake::doBlust() {
    int len = getLen();
    int c = (growFactor(len) + 30) * len;
    // c + 500 equals getGrowScore, so the cost is a fortieth of the next growth step, or 40 for
    // short snakes: length 4 pays 40, length 50 pays 2400 / 40 = 60. Each payment buys 0.2 s, so a
    // longer boost needs repeated calls.
    int cost = c < 1140 ? 40 : (c + 500) / 40;
    if (m_score < cost) return false;
    setScore(m_score - cost);
    setTimer(TIMER_BLUST, 0.2f);
    return true;
}

// Costs one unit of length, taken from the front of the path, so the head is thrown back. The
// chest is not read here, which is why doAttackVirus can pass null. True means the hero is down to
// its minimum length.
bool G_PlayerSnake::doAttackChest(G_ObjChest* chest) {
    eng::Particles* p = eng::Particles::create("ani/snake_die.plist");
    if (p) {
        p->setPosition(getHeadPos());
        p->setScale(0.7f);
        p->setAutoRemoveWhenDone(true);
        addChild(p);
    }
    addBody(-1, false);
    m_score = getScore_len(getLen());
    updateHeart();
    return getLen() <= getMinLen() && isHero();
}

bool G_PlayerSnake::doAttackVirus(G_ObjVirus* virus) {
    bool finished = doAttackChest(nullptr);
    addVirus(1);
    return finished;
}

bool G_PlayerSnake::doAttackedFog() {
    // A stage damage below 1 switches the fog off. Unlike a chest hit, the loss comes off the
    // tail, so the head stays in place.
    int k = m_stage ? m_stage->fogDamage : 1;
    if (k < 1) return false;
    addBody(-k, true);
    setScore(getScore_len(getLen()) + 1);
    addHurtNum(-k);
    updateHeart();
    return getLen() <= getMinLen() && isHero();
}

void G_PlayerSnake::addKills(int n) {
    m_kills += n;
    if (!isHero() || n <= 0) return;
    G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_KILL, false);
    int mode = modeIdx();
    if (mode == 2 || mode == 3) addAchi({6, 7, 8}, n);
}

void G_PlayerSnake::addVirus(int n) {
    m_viruses += n;
    if (isHero() && m_viruses >= 1 && modeIdx() == 1) addAchi({0, 1, 2}, n);
}

void G_PlayerSnake::addHurtNum(int n) {
    eng::Label* l = eng::Label::createTTF(G_Tools::makeStr("%d", n), "word/arial.ttf", 30);
    if (!l) return;
    l->setTextColor(eng::Color4B(255, 0, 0, 255));
    l->setAnchorPoint({0.5f, 0.5f});
    // The layer follows the head in update, so the number rises relative to the moving head.
    m_hurtLayer->addChild(l, 300);
    l->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveTo::create(1.0, {0, 100}), eng::FadeOut::create(1.0)}), eng::RemoveSelf::create()}));
}

// ---- life cycle ----------------------------------------------------------------------------------

void G_PlayerSnake::doBorn() {
    float a = static_cast<float>(G_Tools::getRandom(360)) * kDegree;
    float d;
    const eng::Rect& area = m_actionArea;
    // The limits must be set before initBody, which clamps the starting length of 4 to them.
    if (modeIdx() == 1) {
        setLenLimit(2, 100);
        d = 400;
    } else {
        setLenLimit(4, 250);
        d = area.size.width / 2 - 288;
    }
    eng::Vec2 p = eng::Vec2(std::cos(a), std::sin(a)) * d + eng::Vec2(area.size.width / 2, area.size.height / 2);
    float heading = static_cast<float>(G_Tools::getRandom(360)) * kDegree;
    initBody(p, heading, 4);
    m_hurtLayer->removeAllChildren();
    m_eagles.clear();
}

void G_PlayerSnake::doStart() {
    doBorn();
    resetHeart();
    m_dieState = DIE_ALIVE;
    setVisible(true);
    resetTimers();
    setTimer(TIMER_SHIELD, 3);
    setTimer(TIMER_ATTACK, 3);
    setTimer(TIMER_SKILL, 0);
    m_score = m_achiMark = m_roundTotal = m_kills = m_foods = m_viruses = 0;
    // The score must match the starting length of 4, or the next update would shrink the body:
    // that is 560 + 590 = 1150 with a minimum of 2, and 0 with a minimum of 4.
    setScore(getScore_len(4));
}

bool G_PlayerSnake::updateDie(float dt) { return stepDying(dt); }

// Scatters food where the segments stood at the last move, then hides the snake and marks it dead.
// Without m_dieLayer no food is made, but the state still changes.
void G_PlayerSnake::doDie() {
    for (eng::Node* e : m_eagles) e->removeFromParent();
    m_eagles.clear();

    eng::Node* layer = m_dieLayer;
    auto drop = [&](int shape, int value, const eng::Vec2& at) {
        if (!layer) return;
        G_ObjFood* f = G_ObjFood::create();
        if (!f) return;
        f->setActionArea(m_actionArea);
        f->doBorn(shape, value, true);
        f->setPosition(at);
        layer->addChild(f, 1);
    };

    const std::vector<eng::Sprite*>& bodies = getBodies();
    if (isBossHead()) {
        if (!bodies.empty()) {
            eng::Vec2 c = bodies[0]->getPosition();
            int r = static_cast<int>(getBodyRadius(-1));
            // One piece per 5 path points, held between 10 and 50: length 30 has 120 points and
            // gives 24, length 100 gives 50.
            int n = std::min(std::max(static_cast<int>(getPath().size()) / 5, 10), 50);
            for (int i = 0; i < n; ++i) {
                float dist = static_cast<float>(G_Tools::getRandom(static_cast<unsigned>(std::max(r, 0))));
                float b = static_cast<float>(G_Tools::getRandom(180)) * 2.0f * kDegree;
                int shape = G_ObjFood::getTypeRD_shape();
                int value = G_Tools::getRandom(400, 600);
                drop(shape, value, c + eng::Vec2(std::cos(b), std::sin(b)) * dist);
            }
        }
    } else {
        for (size_t k = 0; k < bodies.size(); ++k) {
            eng::Vec2 pos = bodies[k]->getPosition();
            if (k > 0) {
                eng::Vec2 prev = bodies[k - 1]->getPosition();
                // Segments lying on the one before, as after initBody or growth at the tail, drop
                // nothing, so food does not pile up on one spot.
                if (std::fabs(pos.x - prev.x) < 0.0001f && std::fabs(pos.y - prev.y) < 0.0001f) continue;
            }
            int count = k % 10 == 0 ? 1 : 2;
            eng::Vec2 at = pos;
            for (int j = 0; j < count; ++j) {
                int shape = G_ObjFood::getTypeRD_shape();
                int value = G_Tools::getRandom(400, 600);
                float dx = static_cast<float>(G_Tools::getRandom(30) - 15);
                float dy = static_cast<float>(G_Tools::getRandom(30) - 15);
                at += eng::Vec2(dx, dy);
                drop(shape, value, at);
            }
        }
    }
    setVisible(false);
    if (m_bossEff) m_bossEff->setVisible(false);
    m_dieState = DIE_DEAD;
}

// A dead snake starts over at a new place; one waiting for revival carries on where it is, with
// its body and score. In other states nothing happens.
void G_PlayerSnake::doRevive() {
    if (m_dieState == DIE_DEAD) {
        doReborn();
    } else if (m_dieState == DIE_WAIT_REVIVE) {
        m_dieState = DIE_ALIVE;
        setTimer(TIMER_SKILL, 0);
        setTimer(TIMER_SHIELD, 3);
        setTimer(TIMER_ATTACK, 3);
    }
}

void G_PlayerSnake::doReborn() {
    doBorn();
    m_dieState = DIE_ALIVE;
    setVisible(true);
    resetTimers();
    setTimer(TIMER_SHIELD, 3);
    setTimer(TIMER_ATTACK, 3);
    int score = 0;
    if (isBossKind(getHead())) {
        // A boss returns with the largest of three scores: that of length 30, half its old one,
        // and a random 50 to 75 percent of the hero's, multiplied in 64 bits so a large score
        // cannot overflow. Other snakes restart at 0.
        score = std::max(getScore_len(30), m_score / 2);
        G_PlayerSnake* hero = m_listener ? m_listener->getSnakeHero() : nullptr;
        if (hero) score = std::max(score, static_cast<int>(static_cast<long long>(hero->getScore()) * G_Tools::getRandom(50, 75) / 100));
    }
    setScore(score);
    if (m_shieldEff) m_shieldEff->setVisible(false);
    if (m_doubleEff) m_doubleEff->setVisible(false);
    if (m_magnetEff) m_magnetEff->setVisible(false);
}

// ---- rival steering ------------------------------------------------------------------------------

void G_PlayerSnake::doNear(G_PlayerSnake* hero, int range) {
    // Chooses a new course at most once every 2 s: roughly toward the hero when beyond range, in a
    // random direction when within it.
    if (!m_timers[TIMER_NEAR].isOver()) return;
    eng::Vec2 d = hero->getHeadPos_show() - getHeadPos_show();
    int g = G_Tools::getRandom(360);
    float r = static_cast<float>(range);
    float target;
    if (d.lengthSquared() > r * r)
        target = G_Tools::getAngle_Hor_R(d) + static_cast<float>(40 - G_Tools::getRandom(80)) * kDegree;
    else
        target = static_cast<float>(g) * kDegree;
    setAngle(target, true);
    setTimer(TIMER_NEAR, 2);
}

bool G_PlayerSnake::warningOpen() const {
    const G_Timer& t = m_timers[TIMER_WARNING];
    // A timer just set counts as open until updateTimers first advances it, so several warnings in
    // one frame can each take effect.
    return t.isOver() || t.m_elapsed <= 0;
}

namespace {
// Extra reach and cooldown of a warning by the head kind that decides it.
void warningTerms(int kind, float& extra, float& cooldown) {
    extra = 0;
    cooldown = 0.5f;
    if (kind == G_ObjSnake::HEAD_BOSS_EAGLE || kind == G_ObjSnake::HEAD_BOSS_BLAST) {
        extra = 50;
        cooldown = 0.2f;
    } else if (kind == G_ObjSnake::HEAD_BOSS_DRAGON) {
        extra = 100;
        cooldown = 0.2f;
    }
}
}  // namespace

// Steers the other snake off this one. The other's head kind sets the extra reach and the pause,
// but the pause runs on this snake's timer.
bool G_PlayerSnake::checkWarning(G_ObjSnake* other, float r) {
    if (!warningOpen()) return false;
    float extra, cooldown;
    warningTerms(other->getHead(), extra, cooldown);
    bool warned = checkWarning2(other, r + extra);
    if (warned) setTimer(TIMER_WARNING, cooldown);
    return warned;
}

int G_PlayerSnake::checkWarning(const eng::Rect& area, float margin) {
    if (!warningOpen()) return 0;
    float extra, cooldown;
    warningTerms(getHead(), extra, cooldown);
    int f = G_ObjSnake::checkWarning(area, margin + extra);
    if (f != 0) setTimer(TIMER_WARNING, cooldown);
    return f;
}

// ---- skills and effects --------------------------------------------------------------------------

void G_PlayerSnake::doUseSkill(float cooldown) {
    if (!m_bossEff || getBodies().empty()) return;
    m_bossEff->setPosition(getBodies()[0]->getPosition());
    m_bossEff->setVisible(true);
    m_bossEff->setAction(0, false);
}

// Only forgets the node and leaves it on its parent. An eagle that is gone must be taken out, as
// doDie calls removeFromParent on each one still listed.
void G_PlayerSnake::delEagleSkill(eng::Node* eagle) {
    auto it = std::find(m_eagles.begin(), m_eagles.end(), eagle);
    if (it != m_eagles.end()) m_eagles.erase(it);
}

void G_PlayerSnake::updateEffectShow() {
    eng::Vec2 tip = getHeadPos();
    float rot = rotationOf(getAngle());
    float scale = getHeadScale(-1);
    G_AniPlayer* follow[2] = {m_doubleEff, m_magnetEff};
    int slots[2] = {TIMER_DOUBLE, TIMER_MAGNET};
    for (int i = 0; i < 2; ++i) {
        if (!follow[i]) continue;
        bool on = isTimerRunning(slots[i]);
        follow[i]->setVisible(on);
        if (!on) continue;
        follow[i]->setPosition(tip);
        follow[i]->setRotation(rot);
        follow[i]->setScale(scale);
    }
    if (m_shieldEff) {
        bool on = isTimerRunning(TIMER_SHIELD);
        m_shieldEff->setVisible(on);
        if (on) {
            eng::Rect f = getForceArea();
            // The shield is sized by the diagonal of the force area: 300 x 400 gives 500, so the
            // scale is 510 / 168, about 3.
            float l = std::sqrt(f.size.width * f.size.width + f.size.height * f.size.height);
            m_shieldEff->setPosition({f.getMidX(), f.getMidY()});
            m_shieldEff->setScale((l + 10) / 168);
        }
    }
    if (m_bossEff && m_bossEff->isVisible()) {
        if (!getBodies().empty()) m_bossEff->setPosition(getBodies()[0]->getPosition());
        m_bossEff->setScale(scale * 1.75f);
        if (m_bossEff->isActionOver()) {
            // doUseSkill starts action 0. When that ends, action 1 begins and the world carries
            // out the attack, once per use because the index has changed; when action 1 ends, the
            // effect is hidden.
            if (m_bossEff->getCurActionIndex() == 0) {
                m_bossEff->setAction(1, false);
                G_SnakeGame* world = m_listener ? m_listener->getSnakeWorld() : nullptr;
                if (world) world->doSkillAttack(this);
            } else {
                m_bossEff->setVisible(false);
            }
        }
    }
}

// ---- hearts (virus stages, hero only) ------------------------------------------------------------

void G_PlayerSnake::resetHeart() {
    // One heart per 10 of the growth limit: 30 gives hearts at x = -36, 0 and 36. A count of 0
    // hides the layer, which also turns updateHeart off.
    int n = (m_stage && isHero()) ? m_stage->growLimit / 10 : 0;
    m_heartLayer->removeAllChildren();
    if (eng::Label* name = getNameLabel()) name->setVisible(true);
    m_heartLayer->setVisible(n > 0);
    if (n <= 0) return;
    if (eng::Label* name = getNameLabel()) name->setVisible(false);
    float x0 = -36.0f * static_cast<float>(n - 1) / 2.0f;
    for (int i = 0; i < n; ++i) {
        float x = x0 + 36.0f * static_cast<float>(i);
        if (eng::Sprite* bg = eng::Sprite::create("img/snake_health_bg.png")) {
            bg->setPosition(x, 0);
            m_heartLayer->addChild(bg, 0, 100 + i);
        }
        eng::Sprite* bar = eng::Sprite::create("img/snake_health_prog.png");
        if (eng::ProgressTimer* prog = eng::ProgressTimer::create(bar)) {
            prog->setKind(eng::ProgressTimer::Kind::Bar);
            prog->setMidpoint({0.5f, 0});
            prog->setBarChangeRate({0, 1});
            prog->setPosition(x, 0);
            // updateHeart finds the bars again by tag 200 + i and the number by tag 10, so the
            // tags must agree in both methods.
            m_heartLayer->addChild(prog, 1, 200 + i);
        }
    }
    if (eng::Label* l = eng::Label::createTTF("0", "word/handel_gothic_d.ttf", 24)) {
        l->setPosition(x0 - 21, 0);
        l->setAnchorPoint({1, 0.5f});
        l->setOutline(eng::Color4B(0, 0, 0, 255), 1);
        m_heartLayer->addChild(l, 2, 10);
    }
}

void G_PlayerSnake::updateHeart() {
    if (!m_heartLayer->isVisible()) return;
    int v = getLen() - getMinLen();
    int n = m_stage ? m_stage->growLimit / 10 : 0;
    for (int i = 0; i < n; ++i) {
        auto* prog = dynamic_cast<eng::ProgressTimer*>(m_heartLayer->getChildByTag(200 + i));
        // Each heart stands for 10 units of length above the minimum: v = 14 fills three bars to
        // 100, 40 and 0 percent.
        if (prog) prog->setPercentage(static_cast<float>(std::max(0, std::min(10 * (v - 10 * i), 100))));
    }
    if (auto* l = dynamic_cast<eng::Label*>(m_heartLayer->getChildByTag(10))) l->setString(G_Tools::makeStr("%d", v));
    m_heartLayer->setPosition(getHeadPos() + eng::Vec2(0, 60));
}

}  // namespace Y_Arcade
