/*
 * Builds a round and steps it: clock, fighters, pellets, ranking, and then the view is moved to
 * the hero. The rivals' decisions are made inside the fighter pass, where chase, border warning,
 * attack and pellet lure follow one another and share the fighter's target heading and timer
 * slots, so a later one can override an earlier. An attack decided there only starts the
 * animation; kills happen when the figure's frame events come back through doPlayerAttack.
 * setWorldSize has to precede reset, because the border, background, pellets and birth area are
 * all taken from the content size.
 */
#include "arena/sword/G_SwordGame.h"

#include <algorithm>
#include <cmath>

#include "arena/G_ObjFood.h"
#include "arena/sword/G_PlayerSword.h"
#include "arena/sword/G_SwordListener.h"
#include "eng/DrawNode.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Tools.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDSword.h"

namespace Y_Arcade {

namespace {

constexpr float kDegree = 0.017453292f;
constexpr float kPi = 3.1415927f;

// The node is the second base of G_PlayerSword, so the cast may shift the pointer and must not
// become a reinterpret_cast. Nothing is checked at run time: the player layer may hold fighters
// only.
G_PlayerSword* asFighter(eng::Node* n) { return static_cast<G_PlayerSword*>(static_cast<G_ObjSword*>(n)); }

bool popupShows() {
    G_UIMgr* mgr = G_UIMgr::peekShared();
    return mgr && mgr->hasPop();
}

}  // namespace

bool G_SwordGame::init() {
    if (!eng::Node::init()) return false;
    m_border = eng::DrawNode::create(4);
    m_foodLayer = eng::Node::create();
    m_dieLayer = eng::Node::create();
    m_playerLayer = eng::Node::create();
    m_bgSprite = eng::Sprite::create();
    if (!m_border || !m_foodLayer || !m_dieLayer || !m_playerLayer || !m_bgSprite) return false;
    addChild(m_border, 1);
    addChild(m_foodLayer, 10);
    addChild(m_dieLayer, 11);
    addChild(m_playerLayer, 20);
    addChild(m_bgSprite, 0);
    // An index of -1 differs from 0, so the resetBg call below does not return early and the first
    // texture is set.
    m_bgIdx = -1;
    resetBg(0);
    m_rankPlayers.reserve(64);
    m_goneFoods.reserve(256);
    return true;
}

eng::Rect G_SwordGame::getWorldRect() const {
    return eng::Rect(0, 0, getContentSize().width, getContentSize().height);
}

void G_SwordGame::setWorldSize(const eng::Size& size) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
}

void G_SwordGame::setShowPosition(float x, float y) { setPosition(G_ArenaField::showPosition(getContentSize(), x, y)); }

void G_SwordGame::resetBg(int n) {
    if (n == m_bgIdx) return;
    m_bgIdx = n;
    G_ArenaField::setBgTexture(m_bgSprite, n);
}

// ---- round set-up --------------------------------------------------------------------------------

void G_SwordGame::reset(int players, int foods) {
    refreshBg();
    refreshBorder();
    m_dieLayer->removeAllChildren();
    initFoods(foods);
    initPlayers(players);
    m_clock.m_elapsed = 0;
    m_clock.m_duration = -1;
}

void G_SwordGame::refreshBg() {
    float w = getContentSize().width, h = getContentSize().height;
    // The rectangle is larger than the world by 3072 by 1728 and centred on it, so the background
    // runs on 1536 past the left and right borders and 864 past the top and bottom. A world of
    // 3000 by 3000 gets 6072 by 4728.
    m_bgSprite->setTextureRect(eng::Rect(0, 0, static_cast<float>(static_cast<int>(w + 3072)),
                                         static_cast<float>(static_cast<int>(h + 1728))));
    m_bgSprite->setAnchorPoint({0.5f, 0.5f});
    m_bgSprite->setPosition(w / 2, h / 2);
}

void G_SwordGame::refreshBorder() {
    G_ArenaField::drawBorder(m_border, getContentSize().width, getContentSize().height);
}

void G_SwordGame::initFoods(int n) { G_ArenaField::initFoods(m_foodLayer, n, getWorldRect()); }

void G_SwordGame::initNames(int rows) { G_ArenaField::initNames(m_namePool, rows); }

void G_SwordGame::initPlayers(int n) {
    m_playerLayer->removeAllChildren();
    m_rankPlayers.clear();
    G_GC* gc = G_GC::getShared();
    // A negative count is raised to 0 first, as the cast to unsigned would turn it into a huge
    // one.
    unsigned skins = static_cast<unsigned>(std::max(gc->getCnt(G_GC::CFG_SKIN_SWORD), 0));
    initNames(gc->getCnt(G_GC::CFG_NAME_SNAKE));
    G_GDSword* record = G_GD::getShared()->getSword();
    int heroSkin = record ? record->m_skin : 0;
    eng::Rect world = getWorldRect();
    for (int i = 0; i < n; ++i) {
        G_PlayerSword* p = G_PlayerSword::create();
        // A failed creation leaves a gap in the ids. If it is the hero's, getPlayer(0) returns
        // null, which the steps test for.
        if (!p) continue;
        p->setActionArea(world);
        p->setId(i);
        m_playerLayer->addChild(p, i == 0 ? 1 : 0);
        std::string name = G_ArenaField::takeName(m_namePool);
        int skin = i == 0 ? heroSkin : G_Tools::getRandom(skins);
        p->setNameStr(name);
        p->setHead(skin);
        // Needs the action area and the id set above: the birth point comes from the area, and the
        // sprint wait depends on whether this is the hero.
        p->doStart();
        p->setState(G_ObjSword::STATE_PLAY, false);
        m_rankPlayers.push_back({i, 0});
    }
}

G_PlayerSword* G_SwordGame::getPlayer(int id) const {
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSword* p = asFighter(n);
        if (p->isId(id)) return p;
    }
    return nullptr;
}

// ---- one step ------------------------------------------------------------------------------------

void G_SwordGame::update(float dt) {
    m_clock.update(dt);
    updatePlayers(dt);
    updateFoods(dt);
    // Ranked after the fighters have moved and eaten, so this step's pellets already count.
    updateRank_player();
    if (G_PlayerSword* hero = getPlayer(0)) setShowPosition(hero->getPositionX(), hero->getPositionY());
}

void G_SwordGame::updatePlayers(float dt) {
    G_PlayerSword* hero = getPlayer(0);
    const std::vector<eng::Node*>& kids = m_playerLayer->getChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        G_PlayerSword* p = asFighter(kids[i]);
        p->update(dt);
        // Tested after the fighter's own update; one that is dying or dead neither decides nor
        // eats.
        if (p->isDie()) continue;
        if (!p->isHero()) {
            // Chase: re-aim at the hero, give or take 45 degrees, unless on top of it.
            if (hero && !p->isTimerRunning(G_PlayerSword::TIMER_NEAR)) {
                eng::Vec2 d = hero->getPosition() - p->getPosition();
                float d2 = d.lengthSquared();
                // Ids up to 7 keep re-aiming until about 32 units from the hero (the root of
                // 1000), higher ids until about 45 (the root of 2000).
                if ((p->getId() >= 8 && d2 > 2000) || (p->getId() <= 7 && d2 > 1000)) {
                    float off = static_cast<float>(G_Tools::getRandom(-45, 45)) * kDegree;
                    p->setAngle(G_Tools::getAngle_Hor_R(d) + off, true);
                    // The new aim is held for 3 to 5, so a rival runs on along its inexact course
                    // instead of tracking the hero step by step.
                    p->setTimer(G_PlayerSword::TIMER_NEAR, static_cast<float>(G_Tools::getRandom(300, 500)) / 100.0f);
                }
            }
            // Comes after the chase, so near the border its hold of 1 replaces the longer one just
            // armed.
            p->checkWarning(p->getActionArea(), 100);
            if (!p->isTimerRunning(G_PlayerSword::TIMER_ATTACK)) {
                // Armed before the draw, so a rival that draws low or finds no target also waits
                // 0.5 before trying again.
                p->setTimer(G_PlayerSword::TIMER_ATTACK, 0.5f);
                int draw = G_Tools::getRandom(100);
                int st = p->getState();
                // About four draws in five pass. The target search stands last because it walks
                // the whole player layer and is skipped when a cheaper test fails.
                if (draw >= 20 && st != G_ObjSword::STATE_ATTACK && st != G_ObjSword::STATE_ONCE && checkPlayerAttack(p)) {
                    p->setState(G_ObjSword::STATE_ATTACK, false);
                    // Queues the looping state, to which the one-shot attack hands back when it
                    // ends.
                    p->setState(G_ObjSword::STATE_PLAY, true);
                }
            }
        }
        checkFoodsEaten(p, 30, 60);
    }
    if (hero) setShowPosition(hero->getPositionX(), hero->getPositionY());
}

bool G_SwordGame::checkPlayerAttack(G_PlayerSword* a) {
    // The range grows with the figure: 75 at the starting scale of 0.25, 150 at the cap of 0.5. It
    // only decides whether a rival swings; whether the blade hits is settled in doPlayerAttack.
    float reach = 300 * a->getScaleDst();
    float reach2 = reach * reach;
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSword* p = asFighter(n);
        if (p->isId(a->getId()) || !p->canBeKilled()) continue;
        eng::Vec2 d = p->getPosition() - a->getPosition();
        if (d.lengthSquared() > reach2) continue;
        float diff = std::fabs(G_Tools::getAngle_Hor_R(d) - a->getAngle());
        // Accepts targets within 45 degrees of the heading. The second test covers the wrap at a
        // full turn: heading 350 and target 10 differ by 340, more than 315, though they are only
        // 20 apart. This relies on both angles lying within the same single turn.
        if (diff < kPi / 4 || diff > 7 * kPi / 4) return true;
    }
    return false;
}

void G_SwordGame::checkFoodsEaten(G_PlayerSword* p, float eatR, float attractR) {
    eng::Vec2 at = p->getPosition();
    G_ObjFood* target = G_ArenaField::eatFoods(m_foodLayer, p, at, eatR, attractR, p->getTimer(G_PlayerSword::TIMER_LURE));
    if (target) {
        p->setAngle(G_Tools::getAngle_Hor_R(at, target->getPosition()), true);
        // The chase is held for 2 but the pellet search only for 1, so a rival can find its next
        // pellet before the hero draws it away again.
        p->setTimer(G_PlayerSword::TIMER_NEAR, 2);
        p->setTimer(G_PlayerSword::TIMER_LURE, 1);
    }
}

void G_SwordGame::updateFoods(float dt) { G_ArenaField::updateFoods(m_foodLayer, m_goneFoods, dt); }

void G_SwordGame::updateRank_player() {
    m_rankPlayers.clear();
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSword* p = asFighter(n);
        // Ranks by whole 200s of score, the same unit as the figure scale: 399 and 200 both count
        // 1 and tie. Dead fighters stay in the list.
        m_rankPlayers.push_back({p->getId(), p->getScore() / 200});
    }
    G_ArenaField::sortRanking(m_rankPlayers);
}

// Ranks count from 0; an id that is not in the list gives -1. The list is as old as the last
// updateRank_player call.
int G_SwordGame::getRank_player(int id) const {
    for (size_t i = 0; i < m_rankPlayers.size(); ++i)
        if (m_rankPlayers[i].id == id) return static_cast<int>(i);
    return -1;
}

G_PlayerSword* G_SwordGame::getRankPlayer_player(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_rankPlayers.size()) return nullptr;
    return getPlayer(m_rankPlayers[static_cast<size_t>(i)].id);
}

// ---- strikes -------------------------------------------------------------------------------------

void G_SwordGame::doPlayerAttack(G_PlayerSword* a) {
    if (!a || a->isDie() || popupShows()) return;
    const std::vector<eng::Node*>& kids = m_playerLayer->getChildren();
    // The loop does not stop at the first hit, so one strike can kill several fighters.
    for (size_t i = 0; i < kids.size(); ++i) {
        G_PlayerSword* p = asFighter(kids[i]);
        if (p->isId(a->getId()) || !p->canBeKilled()) continue;
        eng::Vec2 d = p->getPosition() - a->getPosition();
        // The distance test, about 548 units, comes first and spares far fighters the polygon test
        // in checkAttack.
        if (d.lengthSquared() > kStrikeReach2 || !a->checkAttack(p)) continue;
        // The angle points from attacker to victim, which sends the pellet fan away from the
        // killer.
        p->setDie(3, m_foodLayer, G_Tools::getAngle_Hor_R(d));
        a->addKills(1);
        a->addScore(G_PlayerSword::kKillScore);
        addDieEffect(p->getPosition(), a->getScaleCur());
        if (m_listener) m_listener->addKillEffect(a, p);
    }
}

void G_SwordGame::addDieEffect(const eng::Vec2& pos, float scale) {
    G_AniPlayer* e = G_AniPlayer::create("fight_hero_die", G_AniPlayer::ANI_ARMATURE);
    if (!e) return;
    e->setPosition(pos);
    e->setScale(scale);
    // Must not loop: the figure removes itself when its action is over, and a looping one would
    // pile up in the layer until the next reset.
    e->setAction(0, false);
    e->setAutoRemoveOnOver(true);
    m_dieLayer->addChild(e);
}

// ---- small map -----------------------------------------------------------------------------------

void G_SwordGame::updateSmallMap(eng::Node* map) {
    if (!map) return;
    // Icons are rebuilt from scratch on each call, so fighters that have died since the last one
    // vanish from the map.
    map->removeAllChildren();
    updateSmallMap_player(map);
}

void G_SwordGame::updateSmallMap_player(eng::Node* map) {
    // Scales world to map: with a world 4000 wide and a map 200 wide, rx is 0.05 and x = 1000
    // lands at 50. The world size must not be zero.
    float rx = map->getContentSize().width / getContentSize().width;
    float ry = map->getContentSize().height / getContentSize().height;
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSword* p = asFighter(n);
        if (p->isDie()) continue;
        bool hero = p->isHero();
        eng::Sprite* icon = eng::Sprite::create(hero ? "img/io_map_hero.png" : "img/io_map_player.png");
        if (!icon) continue;
        if (hero) icon->setRotation(-(p->getAngle() * G_ObjSword::kRadToDeg));
        icon->setColor(G_Tools::makeColor3B(p->getSmallMapColor()));
        icon->setPosition(p->getPositionX() * rx, p->getPositionY() * ry);
        map->addChild(icon, hero ? 10 : 5);
    }
}

}  // namespace Y_Arcade
