/*
 * Runs the world of the snake arena: init builds the layers once, reset fills them for a round,
 * and update moves the round on by one step. Reset reads the world size for the background, danger
 * zone, foods, viruses and snakes, so setWorldSize has to come first. A step moves snakes, foods
 * and viruses, rebuilds the rankings, tests snakes against each other on every second call, then
 * places the camera and shrinks the safe area. The virus stage pointer is the shared switch: while
 * it is null, viruses, fog and shrinking are skipped. Kills between snakes go through one helper,
 * which credits the killer and tells the listener.
 */
#include "arena/snake/G_SnakeGame.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "arena/G_ArenaField.h"
#include "arena/G_ObjFood.h"
#include "arena/snake/G_ObjChest.h"
#include "arena/snake/G_ObjVirus.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeListener.h"
#include "eng/CallFunc.h"
#include "eng/ClippingNode.h"
#include "eng/Delay.h"
#include "eng/DrawNode.h"
#include "eng/FadeOut.h"
#include "eng/MoveTo.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/VirusData.h"

namespace Y_Arcade {

namespace {

constexpr float kDegree = 0.017453292f;
constexpr float kPi = 3.1415927f;
constexpr int kTeamCnt = 3;
// The fastest drift a piece is split off with (24 points an update at the largest scale, 1.5).
constexpr float kMaxVirusDrift = 36;

// The kinds of small-map icons, registered in this order by init.
enum MAP_ICON { ICON_HERO, ICON_PLAYER, ICON_BOSS1, ICON_BOSS2, ICON_BOSS3, ICON_VIRUS_MAIN, ICON_VIRUS_SPLIT, ICON_CHEST };
struct MapIconKind {
    const char* image;
    int z;
};
constexpr MapIconKind kMapIcons[] = {
    {"img/io_map_hero.png", 10},        {"img/io_map_player.png", 5},     {"img/io_map_boss1.png", 6},
    {"img/io_map_boss2.png", 6},        {"img/io_map_boss3.png", 6},      {"img/io_map_virus_main.png", 1},
    {"img/io_map_virus_split.png", 0},  {"img/io_map_chest.png", 20},
};

// Read afresh at each call. The values that matter here are 1 for virus stages, 17 for the team
// round, and 0, 2 and 3, which make the second snake a boss.
int modeIdx() { return G_GameRun::getShared()->m_modeIdx; }

// A range test, so the boss heads have to stay next to each other in the enum, with the dragon
// first and the blast last.
bool isBossKind(int kind) { return kind >= G_ObjSnake::HEAD_BOSS_DRAGON && kind <= G_ObjSnake::HEAD_BOSS_BLAST; }

// Goes by way of G_ObjSnake, the base that is the node: with two bases the address of the snake
// may differ from that of its node, and static_cast corrects it. Nothing is checked at run time,
// so pass only children of the player layer.
G_PlayerSnake* asSnake(eng::Node* n) { return static_cast<G_PlayerSnake*>(static_cast<G_ObjSnake*>(n)); }

// The partners of the push-apart pass screened at once: whether any of the kBlock circles from
// (xs, ys, rs) may touch the circle (x, y, r) (squared distance within the reach, with a little room
// for rounding so the exact test decides the close cases). A fixed count of plain float sums, so the
// compiler can do it in vector registers.
constexpr size_t kBlock = 16;
bool anyNear(const float* xs, const float* ys, const float* rs, float x, float y, float r) {
    // All kBlock entries are read, so the caller must have a full block left in the arrays. The
    // results are or-ed together instead of leaving early, which keeps the loop free of branches.
    int near = 0;
    for (size_t k = 0; k < kBlock; ++k) {
        float dx = x - xs[k], dy = y - ys[k], reach = r + rs[k];
        near |= dx * dx + dy * dy < reach * reach * 1.0001f;
    }
    return near != 0;
}

// p kept within the bounds a virus drifts in: its area shrunk by its radius on every side.
eng::Vec2 withinDrift(const G_ObjVirus* v, eng::Vec2 p) {
    const eng::Rect& a = v->getArea();
    float r = v->getRudius();
    // The outer max wins when the area is too small for the virus: with an area from 0 to 100 and
    // a radius of 60 the inner min gives at most 40, and the result is 60.
    return {std::max(a.getMinX() + r, std::min(p.x, a.getMaxX() - r)),
            std::max(a.getMinY() + r, std::min(p.y, a.getMaxY() - r))};
}

}  // namespace

G_SnakeGame::~G_SnakeGame() {
    // Gives back the references taken by hand, the stencil's from init and those of the spares not
    // yet used by a split. The stencil is null if init stopped early.
    if (m_stencil) m_stencil->release();
    for (G_ObjVirus* v : m_spareViruses) v->release();
}

bool G_SnakeGame::init() {
    if (!eng::Node::init()) return false;
    // The z orders stack the world from back to front: background 0, border 1, foods 10, viruses
    // 15, snakes 20, effects 25, chest 30 and the danger zone 50 over them all.
    m_border = eng::DrawNode::create(4);
    addChild(m_border, 1);
    m_foodLayer = eng::Node::create();
    addChild(m_foodLayer, 10);
    m_playerLayer = eng::Node::create();
    addChild(m_playerLayer, 20);
    m_virusLayer = eng::Node::create();
    addChild(m_virusLayer, 15);
    m_effectLayer = eng::Node::create();
    addChild(m_effectLayer, 25);
    m_chest = G_ObjChest::create();
    addChild(m_chest, 30);
    m_bgSprite = eng::Sprite::create();
    addChild(m_bgSprite, 0);
    if (!m_border || !m_foodLayer || !m_playerLayer || !m_virusLayer || !m_effectLayer || !m_chest || !m_bgSprite)
        return false;
    // No real index equals -1, so the resetBg call below gets past its test for an unchanged index
    // and sets the first texture.
    m_bgIdx = -1;
    resetBg(0);
    // The danger zone: its content shows only outside the stencil (the safe area).
    m_stencil = eng::DrawNode::create(2);
    // setSafeArea redraws the stencil for as long as the world lives, so the world holds a
    // reference of its own, which the destructor releases.
    m_stencil->retain();
    m_danger = eng::ClippingNode::create(m_stencil);
    m_danger->setInverted(true);
    addChild(m_danger, 50);
    m_dangerAni = G_AniPlayer::create("field", G_AniPlayer::ANI_ARMATURE);
    if (m_dangerAni) m_danger->addChild(m_dangerAni);
    // These lists are refilled during play. Room is set aside once so that the usual sizes need no
    // allocation in a step; larger rounds still work and merely grow them.
    m_rankPlayers.reserve(64);
    m_rankTeams.reserve(kTeamCnt);
    m_stepSnap.reserve(64);
    m_blastSnap.reserve(64);
    m_goneFoods.reserve(256);
    m_goneViruses.reserve(64);
    m_newViruses.reserve(64);
    m_spareViruses.reserve(64);
    m_virusX.reserve(1024);
    m_virusY.reserve(1024);
    m_virusR.reserve(1024);
    for (const MapIconKind& k : kMapIcons) m_mapIcons.addKind(k.image, k.z);
    return true;
}

void G_SnakeGame::setListener(G_SnakeListener* listener) {
    // Reaches the snakes already in the world; those made later get the listener from initPlayers.
    // The player layer must exist, so init has to run first.
    m_listener = listener;
    for (eng::Node* n : m_playerLayer->getChildren()) asSnake(n)->setListener(listener);
}

eng::Rect G_SnakeGame::getWorldRect() const {
    // In the world's own coordinates, where the lower left corner is the origin; positions of
    // snakes, foods and viruses use the same system.
    return eng::Rect(0, 0, getContentSize().width, getContentSize().height);
}

void G_SnakeGame::setWorldSize(const eng::Size& size) {
    // The content size is the world size. Nothing is redrawn or moved here; reset does that with
    // the new size.
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
}

// ---- background, border, danger zone -------------------------------------------------------------

void G_SnakeGame::resetBg(int n) {
    // An unchanged index leaves the texture alone.
    if (n == m_bgIdx) return;
    m_bgIdx = n;
    G_ArenaField::setBgTexture(m_bgSprite, n);
}

void G_SnakeGame::refreshBg() {
    if (!m_bgSprite) return;
    float w = getContentSize().width, h = getContentSize().height;
    eng::Texture* t = m_bgSprite->getTexture();
    float pw = t ? static_cast<float>(t->pixelsWide()) : 0, ph = t ? static_cast<float>(t->pixelsHigh()) : 0;
    // A texture that is absent or has no size would mean a division by zero, so the rect then
    // stays as it was. Otherwise the centred rect reaches about 1536 points past the world on the
    // left and right and 864 above and below, so a view at the border still shows background.
    if (pw > 0 && ph > 0) {
        int rw = static_cast<int>((w + 3072) / pw * pw), rh = static_cast<int>((h + 1728) / ph * ph);
        m_bgSprite->setTextureRect(eng::Rect(0, 0, static_cast<float>(rw), static_cast<float>(rh)));
    }
    m_bgSprite->setAnchorPoint({0.5f, 0.5f});
    m_bgSprite->setPosition(w / 2, h / 2);
}

void G_SnakeGame::refreshBorder() {
    G_ArenaField::drawBorder(m_border, getContentSize().width, getContentSize().height);
}

void G_SnakeGame::refreshDanger() {
    float w = getContentSize().width, h = getContentSize().height;
    if (m_dangerAni) {
        // Uses the same margins as the background, so the danger picture is stretched along with
        // it.
        m_dangerAni->setScale((w + 3072) / 512, (h + 1728) / 512);
        m_dangerAni->setAction(0, true);
    }
    // The zone sits at the centre of the world, and its stencil is therefore drawn relative to
    // that centre. Making the whole world safe undoes the shrinking of the round before.
    m_danger->setPosition(w / 2, h / 2);
    setSafeArea(getWorldRect());
}

void G_SnakeGame::setSafeArea(const eng::Rect& area) {
    m_safeArea = area;
    float w = getContentSize().width, h = getContentSize().height;
    m_stencil->clear();
    // Turns world coordinates into ones around the centre and adds 15 points on every side: in a
    // world 2000 wide, an area from 500 to 1500 is drawn from -515 to 515. The picture thus starts
    // slightly outside the area that isInSafeArea tests, and an area shrunk to nothing still
    // leaves a hole of 30 by 30.
    m_stencil->drawSolidRect({area.getMinX() - w / 2 - 15, area.getMinY() - h / 2 - 15},
                             {area.getMaxX() - w / 2 + 15, area.getMaxY() - h / 2 + 15}, eng::Color4F(1, 1, 1, 1));
}

// ---- round set-up --------------------------------------------------------------------------------

void G_SnakeGame::reset(int players, int foods) {
    refreshBg();
    refreshBorder();
    refreshDanger();
    G_GameRun* run = G_GameRun::getShared();
    G_GC* gc = G_GC::getShared();
    // Chosen before viruses and snakes are made, since initVirus reads it and initPlayers hands it
    // to each snake. It stays null outside mode 1 and when the table is empty.
    m_virusStage = nullptr;
    m_stage = run->m_stageIdx;
    if (run->m_modeIdx == 1) {
        int rows = gc->getCnt(G_GC::CFG_VIRUS_SNAKE);
        // Stages past the end of the table use its last row: with 10 rows, stage 14 reads row 9.
        if (rows > 0) m_virusStage = static_cast<const VirusData*>(gc->get(G_GC::CFG_VIRUS_SNAKE, std::min(m_stage, rows - 1)));
    }
    initNames(gc->getCnt(G_GC::CFG_NAME_SNAKE));
    initFoods(foods);
    initVirus();
    initPlayers(players);
    // An eagle in flight names its snake in the callback that ends it, so the eagles are taken out
    // in the same call that removes the old snakes.
    m_effectLayer->removeAllChildren();
    m_chest->setArea(getWorldRect());
    m_chest->reset(0, 10);
    // Zero makes the first update of the round run the collision pass.
    m_collisionTurn = 0;
    m_clock.m_elapsed = 0;
    m_clock.m_duration = -1;
}

void G_SnakeGame::initNames(int rows) { G_ArenaField::initNames(m_namePool, rows); }

void G_SnakeGame::initFoods(int n) { G_ArenaField::initFoods(m_foodLayer, n, getWorldRect()); }

void G_SnakeGame::initVirus() {
    // Done before the stage is looked at, so a round without viruses does not keep those of the
    // last one.
    m_virusLayer->removeAllChildren();
    if (!m_virusStage) return;
    int rows = G_GC::getShared()->getCnt(G_GC::CFG_VIRUS_SNAKE);
    int mass = m_virusStage->virusMass;
    // Past the end of the table the stages still get harder: with 10 rows, stage 12 adds 25 * 3 =
    // 75 to the mass of the last row.
    if (m_stage >= rows) mass += 25 * (m_stage - rows + 1);
    int count = m_virusStage->virusCount;
    float a0 = static_cast<float>(G_Tools::getRandom(90));
    if (count <= 0) return;
    eng::Rect world = getWorldRect();
    eng::Vec2 centre(world.getMidX(), world.getMidY());
    for (int i = 0; i < count; ++i) {
        int left = count - i;
        int value = mass;
        // Every virus but the last takes half of an even share plus a random part of a whole one;
        // the last takes what is left, so the values add up to the mass. With a mass of 100 and 4
        // viruses the share is 25, and the first gets 12 plus a random number below 25.
        if (left >= 2) {
            int share = mass / left;
            value = G_Tools::getRandom(static_cast<unsigned>(std::max(share, 0))) + share / 2;
        }
        mass -= value;
        if (value < 1) continue;   // never worn down, it would keep the stage from clearing
        G_ObjVirus* v = G_ObjVirus::create();
        if (!v) continue;
        v->setArea(world);
        v->setVal(value, false);
        v->setMain(true);
        v->setSplitTime(static_cast<float>(m_virusStage->splitTime));
        if (count == 1) {
            v->setPosition(centre);
        } else {
            // Several viruses stand evenly on a circle of radius 800 around the centre, 90 degrees
            // apart for four, turned by one random angle. A virus that was skipped leaves its
            // place empty.
            float b = (a0 + 360.0f * static_cast<float>(i) / static_cast<float>(count)) * kDegree;
            v->setPosition(centre + eng::Vec2(std::cos(b), std::sin(b)) * 800);
        }
        m_virusLayer->addChild(v);
    }
}

void G_SnakeGame::initPlayers(int n) {
    m_playerLayer->removeAllChildren();
    m_rankPlayers.clear();
    m_hero = nullptr;
    G_GC* gc = G_GC::getShared();
    int rows = gc->getCnt(G_GC::CFG_SKIN_SNAKE);
    int heroSkin = G_GD::getShared()->getSnake()->m_skin;
    std::vector<int> skins;
    // Skins the rivals may draw: neither the hero's nor a boss head, nor the last row, which the
    // rivals of the virus mode wear.
    for (int i = 0; i <= rows - 2; ++i)
        if (i != heroSkin && !isBossKind(i)) skins.push_back(i);
    // Shifts the teams from round to round: an offset of 2 puts the hero in team 2 and the next
    // snakes in 0 and 1.
    int teamOffset = G_Tools::getRandom(3);
    int mode = modeIdx();
    eng::Rect world = getWorldRect();

    for (int i = 0; i < n; ++i) {
        G_PlayerSnake* s = G_PlayerSnake::create();
        // The round goes on with the snakes made so far. If the very first one fails there is no
        // hero, which is why m_hero is tested before use.
        if (!s) break;
        s->setActionArea(world);
        s->setId(i);
        s->setListener(m_listener);
        std::string name = G_ArenaField::takeName(m_namePool);
        int head;
        if (i == 0) {
            head = heroSkin;
        } else if (i == 1 && (mode == 0 || mode == 2 || mode == 3)) {
            // In these three modes the second snake is the boss: the dragon in mode 0, the eagle
            // in mode 2 and the blast in mode 3.
            head = mode == 0 ? G_ObjSnake::HEAD_BOSS_DRAGON
                             : (mode == 2 ? G_ObjSnake::HEAD_BOSS_EAGLE : G_ObjSnake::HEAD_BOSS_BLAST);
        } else if (!skins.empty()) {
            // The drawn skin leaves the list, so no two rivals share one until the list is empty.
            size_t k = static_cast<size_t>(G_Tools::getRandom(static_cast<unsigned>(skins.size())));
            head = skins[k];
            skins.erase(skins.begin() + static_cast<long>(k));
        } else if (rows - 2 < 1) {
            head = 0;
        } else {
            // With the list used up, skins repeat. The draw covers one value fewer than there are
            // skins and steps over the hero's: with 12 rows and hero skin 4 it gives 0 to 9, and 4
            // to 9 become 5 to 10. Boss heads are not filtered out here.
            int h = G_Tools::getRandom(static_cast<unsigned>(rows - 2));
            head = h >= heroSkin ? h + 1 : h;
        }
        int body = head, team = G_Player::TEAM_NONE;
        if (mode == 17) {
            // In the team round the body shows the team, while the head keeps its own skin.
            team = (i + teamOffset) % kTeamCnt;
            body = team;
        }
        if (mode == 1 && i > 0) {
            name = "Enemy";
            head = body = rows - 1;
        }
        s->setNameStr(name);
        s->setHead(head);
        s->setBody(body);
        s->setTeam(team);
        s->setStageData(m_virusStage);
        s->doStart();
        // Length follows from the score, so a boss starts long by being given the score that
        // belongs to a random length between 30 and 80.
        if (i > 0 && isBossKind(head)) s->setScore(s->getScore_len(G_Tools::getRandom(30, 80)));
        // The hero is drawn above all the others, and the snake with id 19 above the remaining
        // ones.
        m_playerLayer->addChild(s, i == 0 ? 2 : (i == 19 ? 1 : 0));
        if (i == 0) m_hero = s;
        // Seeding both rankings here lets the rank queries answer before the first update.
        m_rankPlayers.push_back({i, 0});
    }
    m_rankTeams.clear();
    for (int t = 0; t < kTeamCnt; ++t) m_rankTeams.push_back({t, 0});
}

G_PlayerSnake* G_SnakeGame::getPlayer(int id) {
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSnake* s = asSnake(n);
        // Walks the children, as ids are not indexed; an unknown id gives null.
        if (s->isId(id)) return s;
    }
    return nullptr;
}

// ---- one step ------------------------------------------------------------------------------------

void G_SnakeGame::update(float dt) {
    m_clock.update(static_cast<float>(dt));
    updatePlayers(dt);
    updateFoods(dt);
    updateVirus(dt);
    // The chest moves on only while the run has its offer on.
    if (G_GameRun::getShared()->m_adOffer) m_chest->update(dt);
    // Runs before the collision pass, so a snake killed there still counts in the ranking until
    // the next update.
    updateRank_player();
    if (updateRank_team()) G_GameRun::getShared()->m_runState = G_GameRun::RUN_TIME_UP;
    // Runs on every second update only, which halves the cost of comparing all pairs of snakes.
    if (m_collisionTurn == 0) updatePlayerCollision2();
    m_collisionTurn = (m_collisionTurn + 1) % 2;
    if (m_hero) setShowPosition(m_hero->getHeadPos_show().x, m_hero->getHeadPos_show().y);
    // Comes last, so the fog check of this step used the area the player saw after the step
    // before.
    updateSafeArea(dt);
}

void G_SnakeGame::takeSnapshot(std::vector<G_PlayerSnake*>& snap) {
    // Copies the children and holds a reference to each, so the walk stays on live objects even if
    // the layer changes meanwhile. Each call needs a matching dropSnapshot. The step and the blast
    // use separate lists, so a blast struck in the middle of a step does not clear the list being
    // walked.
    snap.clear();
    for (eng::Node* n : m_playerLayer->getChildren()) {
        n->retain();
        snap.push_back(asSnake(n));
    }
}

void G_SnakeGame::dropSnapshot(std::vector<G_PlayerSnake*>& snap) {
    for (G_PlayerSnake* s : snap) s->release();
    snap.clear();
}

void G_SnakeGame::updatePlayers(float dt) {
    takeSnapshot(m_stepSnap);
    G_PlayerSnake* hero = m_hero;
    for (G_PlayerSnake* s : m_stepSnap) {
        s->update(dt);
        // A dead snake still gets its own update, but it neither eats, attacks nor dies again.
        if (s->isDie()) continue;
        if (!s->isHero()) {
            // doUseSkill starts the skill timer over, so a rival boss acts again only after a
            // cooldown of 2.
            if (s->isBossHead() && s->getTimer(G_PlayerSnake::TIMER_SKILL)->isOver()) doUseSkill(s, 2);
            // The first eight ids turn to the hero within 512, the later ones from as far as 1536.
            if (hero) s->doNear(hero, s->getId() < 8 ? 512 : 1536);
            s->checkWarning(s->getActionArea(), 100);
        } else {
            // Each check answers true only if its blow finishes the hero, so the chain stops at
            // the first fatal one and otherwise tries chest, virus and fog in turn. Whether the
            // hero may die at all is asked separately.
            bool hit = checkAttackChest(s) || checkAttackVirus(s) || checkAttackedFog(s);
            if (hit && s->canBeKilled()) s->setDie(3, m_foodLayer, 0);
        }
        float eatR = s->getHeadRadius(-1) + 15;
        // Food is drawn in from twice the eating radius, or five times with the magnet: a head
        // radius of 25 eats within 40 and attracts within 80 or 200.
        float attractR = (s->isTimerRunning(G_PlayerSnake::TIMER_MAGNET) ? 5 : 2) * eatR;
        checkFoodsEaten(s, eatR, attractR);
        if (s->checkKilled(s->getActionArea(), 1) != 0 && s->canBeKilled()) s->setDie(3, m_foodLayer, 0);
    }
    dropSnapshot(m_stepSnap);
    if (m_hero) setShowPosition(m_hero->getHeadPos_show().x, m_hero->getHeadPos_show().y);
}

void G_SnakeGame::updateFoods(float dt) { G_ArenaField::updateFoods(m_foodLayer, m_goneFoods, dt); }

void G_SnakeGame::updateVirus(float dt) {
    if (!m_virusStage) return;
    const std::vector<eng::Node*>& kids = m_virusLayer->getChildren();
    // Looked at before the viruses move, so the win is declared one update after the last virus
    // was removed.
    if (kids.empty()) {
        G_GameRun::getShared()->m_runState = G_GameRun::RUN_OVER_WIN;   // stage cleared
        return;
    }
    float worldW = getContentSize().width;
    // The scale for splitting falls with the root of the safe width: 1.5 while the whole world is
    // safe, 0.75 when a quarter of the width is left.
    float scale = worldW > 0 ? 1.5f * std::sqrt(std::max(m_safeArea.size.width, 0.0f) / worldW) : 0;
    bool splits = m_virusStage->splitTime > 0;
    // Finished viruses and new pieces are collected here and applied after the loop, because
    // adding or removing children would change the list being walked.
    m_goneViruses.clear();
    m_newViruses.clear();
    size_t count = kids.size(), mains = 0;
    for (size_t i = 0; i < count && i < kids.size(); ++i) {
        auto* v = static_cast<G_ObjVirus*>(kids[i]);
        v->update(dt);
        if (v->getState() == G_ObjVirus::STATE_FINISHED) {
            m_goneViruses.push_back(v);
            continue;
        }
        if (!v->isMain()) continue;
        ++mains;
        if (!splits || !v->getSplitTimer().isOver()) continue;
        for (int k = 0; k < m_virusStage->splitCount; ++k) {
            G_ObjVirus* spare = nullptr;
            if (!m_spareViruses.empty()) {
                // Takes a piece made ahead of time. The spare's own reference goes to the
                // autorelease pool, so it is also let go if doSplit returns no piece.
                spare = m_spareViruses.back();
                m_spareViruses.pop_back();
                spare->autorelease();   // the layer takes it over below
            }
            if (G_ObjVirus* piece = v->doSplit(scale, spare)) m_newViruses.push_back(piece);
        }
    }
    // Removal, then adding, then pushing: the push-apart pass sees the new pieces but none of the
    // finished viruses.
    for (G_ObjVirus* v : m_goneViruses) v->removeFromParent();
    for (G_ObjVirus* piece : m_newViruses) m_virusLayer->addChild(piece);
    m_goneViruses.clear();
    m_newViruses.clear();
    pushApartViruses();
    // One spare made an update towards what the next split of the living main viruses takes.
    if (splits && m_spareViruses.size() < mains * static_cast<size_t>(std::max(m_virusStage->splitCount, 0))) {
        // The stock stops at one full round of splits: 3 main viruses with a split count of 2 fill
        // it up to 6. The reference taken here ends at the split that uses the spare, or in the
        // destructor.
        if (G_ObjVirus* spare = G_ObjVirus::create()) {
            spare->retain();
            m_spareViruses.push_back(spare);
        }
    }
}

void G_SnakeGame::pushApartViruses() {
    const std::vector<eng::Node*>& kids = m_virusLayer->getChildren();
    const size_t n = kids.size();
    // Positions and radii are copied into plain arrays on each call, so that the screening below
    // can read them in a row without visiting the nodes.
    m_virusX.resize(n);
    m_virusY.resize(n);
    m_virusR.resize(n);
    for (size_t k = 0; k < n; ++k) {
        auto* v = static_cast<G_ObjVirus*>(kids[k]);
        m_virusX[k] = v->getPositionX();
        m_virusY[k] = v->getPositionY();
        m_virusR[k] = v->getRudius();
    }
    const float* xs = m_virusX.data();
    const float* ys = m_virusY.data();
    const float* rs = m_virusR.data();
    // Every pair i < j in order. Partners come in blocks screened at once; only a block with one
    // that may touch i is walked pair by pair with the exact test, in order, re-reading the centres a
    // push has moved (a block without one holds no push, so nothing in it moves).
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; j += kBlock) {
            const size_t end = std::min(j + kBlock, n);
            // The last block of a row is usually short and is walked without screening, since
            // anyNear always reads 16 entries. With 40 viruses and i = 0, partners 1 to 16 and 17
            // to 32 are screened and 33 to 39 walked. If a later push moves i towards a block
            // already passed, that overlap waits for the next update.
            if (end - j == kBlock && !anyNear(xs + j, ys + j, rs + j, xs[i], ys[i], rs[i])) continue;
            for (size_t k = j; k < end; ++k) pushApart(i, k);
        }
    }
}

void G_SnakeGame::pushApart(size_t i, size_t j) {
    float dx = m_virusX[i] - m_virusX[j], dy = m_virusY[i] - m_virusY[j], reach = m_virusR[i] + m_virusR[j];
    // Works on the copied values with a little room for rounding, so most pairs end here; close
    // ones go on to the exact distance.
    if (dx * dx + dy * dy >= reach * reach * 1.0001f) return;   // clearly apart
    const std::vector<eng::Node*>& kids = m_virusLayer->getChildren();
    auto* first = static_cast<G_ObjVirus*>(kids[i]);
    auto* second = static_cast<G_ObjVirus*>(kids[j]);
    if (first->isMain() && second->isMain()) return;   // main viruses overlap freely
    eng::Vec2 p1 = first->getPosition(), p2 = second->getPosition();
    float r1 = first->getRudius(), r2 = second->getRudius();
    float dist = p1.distance(p2);
    if (dist >= r1 + r2) return;
    // The direction from the second virus to the first. The first is therefore sent along it and
    // the second the opposite way, half a turn further.
    float a = G_Tools::getAngle_Hor_R(p2, p1);
    // Each push adds to the drift, so in a pile of pieces the speeds would grow without bound and fling
    // pieces out of the world: a pushed drift is held at the fastest a piece is split off with.
    if (first->isMain()) {
        // A main virus never gives way. The piece gains its own speed in the direction away from
        // it, and its position changes only through that drift, so no centre needs writing back.
        second->addMove(second->getMoveSpeed(), a + kPi);
        second->limitMove(kMaxVirusDrift);
    } else if (second->isMain()) {
        first->addMove(first->getMoveSpeed(), a);
        first->limitMove(kMaxVirusDrift);
    } else {
        // Both pieces gain the same speed, 0.8 of their sum: 10 and 5 give 12 to each.
        float o = (first->getMoveSpeed() + second->getMoveSpeed()) * 0.8f;
        first->addMove(o, a);
        second->addMove(o, a + kPi);
        first->limitMove(kMaxVirusDrift);
        second->limitMove(kMaxVirusDrift);
        // Each moves half the overlap plus 2, which leaves a gap of 4 unless the border holds one
        // back: radii 40 and 30 at distance 60 give (70 - 60 + 4) / 2 = 7 each, and the distance
        // becomes 74.
        eng::Vec2 push = eng::Vec2(std::cos(a), std::sin(a)) * ((r1 + r2 - dist + 4) / 2);
        // Kept where their drift keeps them: a piece pushed past the border could never be reached.
        first->setPosition(withinDrift(first, p1 + push));
        second->setPosition(withinDrift(second, p2 - push));
        // The copies must follow the nodes, or the later pairs of this pass would be tested
        // against old centres.
        m_virusX[i] = first->getPositionX();
        m_virusY[i] = first->getPositionY();
        m_virusX[j] = second->getPositionX();
        m_virusY[j] = second->getPositionY();
    }
}

void G_SnakeGame::checkFoodsEaten(G_PlayerSnake* snake, float eatR, float attractR) {
    G_Timer* lure = snake->getTimer(G_PlayerSnake::TIMER_LURE);
    eng::Vec2 head = snake->getHeadPos();
    G_ObjFood* target = G_ArenaField::eatFoods(m_foodLayer, snake, head, eatR, attractR, lure);
    // A food handed back becomes the snake's heading, and the near and lure timers start over at 1
    // together with the turn. Without one, the heading is left alone.
    if (target) {
        snake->setAngle(G_Tools::getAngle_Hor_R(head, target->getPosition()), true);
        G_Timer* t6 = snake->getTimer(G_PlayerSnake::TIMER_NEAR);
        t6->m_elapsed = 0;
        t6->m_duration = 1;
        lure->m_elapsed = 0;
        lure->m_duration = 1;
    }
}

bool G_SnakeGame::checkAttackChest(G_PlayerSnake* hero) {
    // A hidden chest and a running shield both rule out contact. The method returns true only when
    // the hit finishes the hero.
    if (!m_chest->isVisible() || hero->isTimerRunning(G_PlayerSnake::TIMER_SHIELD)) return false;
    switch (m_chest->checkAttacked_player(hero)) {
        case G_ObjChest::HIT_HIT: {
            m_chest->addHp(-1);
            bool finished = hero->doAttackChest(m_chest);
            G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_BOX_HIT, false);
            return finished;
        }
        case G_ObjChest::HIT_OPEN:
            // Hidden before the listener is told, and the visibility test above then keeps the
            // same chest from being opened again.
            m_chest->setVisible(false);
            if (m_listener) m_listener->openChestPop();
            G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_BOX_OPEN, false);
            return false;
        default:
            return false;
    }
}

bool G_SnakeGame::checkAttackVirus(G_PlayerSnake* hero) {
    if (!m_virusStage || hero->isTimerRunning(G_PlayerSnake::TIMER_SHIELD)) return false;
    eng::Vec2 head = hero->getHeadPos();
    const std::vector<eng::Node*>& kids = m_virusLayer->getChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        auto* v = static_cast<G_ObjVirus*>(kids[i]);
        // A virus worn down to nothing may still be in the layer until it is finished; it no
        // longer hurts.
        if (v->getState() != G_ObjVirus::STATE_ALIVE || v->getVal() < 1) continue;
        float r = v->getRudius();
        eng::Vec2 d = v->getPosition() - head;
        // The squared test spares most viruses the square root, and the real length decides the
        // close ones.
        if (d.lengthSquared() >= r * r * 1.0001f || d.length() >= r) continue;
        // Virus and hero both pay for the contact, one point off the virus for each update.
        // Several overlapping viruses can hit in one update until one of them finishes the hero.
        v->addVal(-1, true);
        if (hero->doAttackVirus(v)) return true;
    }
    return false;
}

bool G_SnakeGame::isInSafeArea(const eng::Vec2& p) const {
    // An area shrunk to nothing in either direction contains no point, not even one lying on its
    // remaining line.
    return m_safeArea.size.width > 0 && m_safeArea.size.height > 0 && m_safeArea.containsPoint(p);
}

bool G_SnakeGame::checkAttackedFog(G_PlayerSnake* hero) {
    if (!m_virusStage) return false;
    G_Timer* fog = hero->getTimer(G_PlayerSnake::TIMER_FOG);
    if (isInSafeArea(hero->getHeadPos())) {
        // Inside the area the timer is set back on every update, so leaving it always grants the
        // full first delay again.
        fog->m_elapsed = 0;
        fog->m_duration = m_virusStage->fogTime[0];
        return false;
    }
    if (!fog->isOver()) return false;
    G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_WARN, false);
    // A shield spares the hero the damage, but the warning still sounds and the next delay still
    // gets shorter.
    bool dies = !hero->isTimerRunning(G_PlayerSnake::TIMER_SHIELD) && hero->doAttackedFog();
    fog->m_elapsed = 0;
    // Blows come faster the longer the hero stays outside, down to a delay of 1: fog times of 5
    // and 2 give delays of 5, 3, 1 and then 1 again.
    fog->m_duration = std::max(fog->m_duration - static_cast<double>(m_virusStage->fogTime[1]), 1.0);
    return dies;
}

void G_SnakeGame::updateSafeArea(float dt) {
    if (!m_virusStage) return;
    float w = m_safeArea.size.width, h = m_safeArea.size.height;
    if (w <= 0 && h <= 0) return;
    // The loss is counted per update, not per second: a shrink speed of 25 takes 2 * 25 / 50 = 1
    // off width and height.
    float d = 2.0f * static_cast<float>(m_virusStage->shrinkSpeed) / 50.0f;
    if (d == 0) return;   // the same rect: the stencil keeps its drawing
    float nw = std::max(w - d, 0.0f), nh = std::max(h - d, 0.0f);
    // Half of the loss goes to the origin, which keeps the centre in place. Width and height stop
    // at zero separately, and shrinking ends only when both are gone.
    setSafeArea(eng::Rect(m_safeArea.origin.x + (w - nw) / 2, m_safeArea.origin.y + (h - nh) / 2, nw, nh));
}

// ---- kills ---------------------------------------------------------------------------------------

void G_SnakeGame::killBy(G_PlayerSnake* killer, G_PlayerSnake* victim) {
    // Does not ask whether the victim can be killed; every caller checks canBeKilled first.
    victim->setDie(3, m_foodLayer, 0);
    killer->addKills(1);
    if (m_listener) m_listener->addKillEffect(killer, victim);
}

void G_SnakeGame::updatePlayerCollision2() {
    const std::vector<eng::Node*>& kids = m_playerLayer->getChildren();
    size_t n = kids.size();
    bool virusMode = modeIdx() == 1;
    for (size_t i = 0; i < n; ++i) {
        G_PlayerSnake* a = asSnake(kids[i]);
        if (a->isDie()) continue;
        float rA = a->getHeadRadius(-1);
        // Walks ordered pairs, so each two living snakes meet twice, once with either of them as
        // the attacker.
        for (size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            G_PlayerSnake* b = asSnake(kids[j]);
            // Dead snakes and team mates are passed over, and in the virus mode so are pairs of
            // rivals: only pairs with the hero count there.
            if (b->isDie() || b->isSameTeam(a) || (virusMode && !a->isHero() && !b->isHero())) continue;
            float rB = b->getHeadRadius(-1);
            if (a->canAttack() && b->isInForceArea(a)) {
                // Bit 1 of the result means b dies by a, bit 2 that a dies by b. With both set, b
                // is tried first. Either kill ends a's turn in this pass.
                int result = a->checkKill(b, rA + rB);
                if ((result & 1) && b->canBeKilled()) {
                    killBy(a, b);
                    break;
                }
                if ((result & 2) && a->canBeKilled() && b->canAttack()) {
                    killBy(b, a);
                    break;
                }
            }
            if (!a->getEagles().empty() && !b->isDie()) {
                eng::Vec2 bh = b->getHeadPos();
                for (eng::Node* e : a->getEagles()) {
                    // An eagle's reach grows with its picture: scale 1 against a head radius of 20
                    // strikes within 70. One touching eagle settles the matter for b, but the walk
                    // goes on to other snakes, so one flight can kill several in a pass.
                    if ((e->getPosition() - bh).length() < e->getScale() * 50 + rB) {
                        if (b->canBeKilled()) killBy(a, b);
                        break;
                    }
                }
            }
            // Only the bodies of rivals are warned about, from 60 points beyond the two head
            // radii; the hero's body gives no warning.
            if (!b->isHero()) a->checkWarning(b, rA + rB + 60);
        }
    }
}

// ---- skills --------------------------------------------------------------------------------------

void G_SnakeGame::doUseSkill(G_PlayerSnake* snake, float cooldown) {
    if (!snake || snake->isDie()) return;
    G_Timer* t = snake->getTimer(G_PlayerSnake::TIMER_SKILL);
    // Restarted for any head, so one without a skill below also waits out the cooldown.
    t->m_elapsed = 0;
    t->m_duration = cooldown;
    if (snake->getHead() == G_ObjSnake::HEAD_BOSS_BLAST) {
        // The snake runs the blast itself; its victims are found by doSkillAttack.
        snake->doUseSkill(cooldown);
        G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_SKILL2, false);
    } else if (snake->getHead() == G_ObjSnake::HEAD_BOSS_EAGLE) {
        eng::Vec2 p = snake->getHeadPos();
        float a = snake->getAngle();
        // Three eagles leave the head in a fan, at 20 degrees left, straight ahead and 20 degrees
        // right. One that cannot be created is left out and the others still fly.
        for (int d = -20; d <= 20; d += 20) {
            G_AniPlayer* eagle = G_AniPlayer::create("skill2_tx", G_AniPlayer::ANI_DRAGONBONES);
            if (!eagle) continue;
            eagle->setAction(0, true);
            m_effectLayer->addChild(eagle);
            snake->addEagleSkill(eagle);
            float b = a + static_cast<float>(d) * kDegree;
            eng::Vec2 u(std::cos(b), std::sin(b));
            eagle->setPosition(p + u * 20);
            eagle->setScale(0.25f);
            // In 0.5 an eagle flies out to 600 points while growing from a quarter to full size,
            // then waits 0.2 and fades for 0.2. It stays in the snake's list for the whole 0.9, so
            // it can still kill while it fades.
            eagle->runAction(eng::Sequence::create(
                {eng::Spawn::create({eng::MoveTo::create(0.5, p + u * 600), eng::ScaleTo::create(0.5, 1.0f)}),
                 eng::Delay::create(0.2), eng::FadeOut::create(0.2), eng::CallFunc::create([snake, eagle]() {
                     // Off the snake's list before it leaves the layer, because the list holds
                     // plain pointers that the collision pass follows.
                     snake->delEagleSkill(eagle);
                     eagle->removeFromParent();
                 })}));
        }
        G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_SKILL1, false);
    }
}

void G_SnakeGame::doSkillAttack(G_PlayerSnake* blaster) {
    if (!blaster || blaster->getBodies().empty() || blaster->isDie()) return;
    G_AniPlayer* blast = blaster->getBossEffect();
    if (!blast) return;
    // The blast spreads from the first body part, not from the head position.
    eng::Vec2 q = blaster->getBodies()[0]->getPosition();
    float reach = blast->getScale() * 128;
    // A rival's blast reaches a quarter further than the hero's at the same size: scale 2 gives
    // 256 for the hero and 320 for a rival.
    if (!blaster->isHero()) reach *= 1.25f;
    takeSnapshot(m_blastSnap);
    for (G_PlayerSnake* s : m_blastSnap) {
        if (s->getId() == blaster->getId() || !s->canBeKilled()) continue;
        if ((s->getHeadPos() - q).length() < reach + s->getHeadRadius(-1)) killBy(blaster, s);
    }
    dropSnapshot(m_blastSnap);
}

// ---- rankings ------------------------------------------------------------------------------------

void G_SnakeGame::updateRank_player() {
    m_rankPlayers.clear();
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSnake* s = asSnake(n);
        // Ranks go by whole steps of 200 points, so a score of 3999 counts as 19. Dead snakes stay
        // in the list with 0.
        m_rankPlayers.push_back({s->getId(), s->isDie() ? 0 : s->getScore() / 200});
    }
    G_ArenaField::sortRanking(m_rankPlayers);
}

bool G_SnakeGame::updateRank_team() {
    if (modeIdx() != 17) return false;
    // Rebuilt in id order each time, because the sum below uses the team number as the index and
    // the last sort has moved the entries.
    m_rankTeams.clear();
    for (int t = 0; t < kTeamCnt; ++t) m_rankTeams.push_back({t, 0});
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSnake* s = asSnake(n);
        int team = s->getTeam();
        // Each score is divided before it is added, so two members with 399 points bring 1 each
        // and not 3 together.
        if (!s->isDie() && team >= 0 && team < kTeamCnt) m_rankTeams[static_cast<size_t>(team)].value += s->getScore() / 200;
    }
    int heroTeam = m_hero ? m_hero->getTeam() : G_Player::TEAM_NONE;
    auto pass = [&](size_t last) {
        bool swapped = false;
        // Walks from the back and carries the larger value forward, so one pass settles the first
        // place: 5, 7, 9 becomes 9, 5, 7, and the second pass makes it 9, 7, 5. On a tie the
        // hero's team moves ahead. Since last is at least 1, the unsigned index never goes below
        // zero.
        for (size_t j = 2; j >= last; --j) {
            const RankInfo &p = m_rankTeams[j - 1], &q = m_rankTeams[j];
            if (p.value < q.value || (p.value == q.value && q.id == heroTeam)) {
                std::swap(m_rankTeams[j - 1], m_rankTeams[j]);
                swapped = true;
            }
        }
        return swapped;
    };
    if (pass(1)) pass(2);
    for (const RankInfo& r : m_rankTeams)
        if (r.value > 1499) return true;
    return false;
}

int G_SnakeGame::getRank_player(int id) const {
    // The place counts from 0 and is as fresh as the last ranking pass; an id not in the list
    // gives -1.
    for (size_t i = 0; i < m_rankPlayers.size(); ++i)
        if (m_rankPlayers[i].id == id) return static_cast<int>(i);
    return -1;
}

G_PlayerSnake* G_SnakeGame::getRankPlayer_player(int index) {
    // An index outside the list gives null, so callers may ask for more places than there are
    // snakes.
    if (index < 0 || static_cast<size_t>(index) >= m_rankPlayers.size()) return nullptr;
    return getPlayer(m_rankPlayers[static_cast<size_t>(index)].id);
}

int G_SnakeGame::getRank_team(int team) const {
    // Places follow the values only in the team round; in other modes the list keeps the id order
    // from initPlayers.
    for (size_t i = 0; i < m_rankTeams.size(); ++i)
        if (m_rankTeams[i].id == team) return static_cast<int>(i);
    return -1;
}

int G_SnakeGame::getVirusVal_all() {
    int sum = 0;
    // A virus worn below zero counts as 0, so it cannot lower the total of the others.
    for (eng::Node* n : m_virusLayer->getChildren()) sum += std::max(static_cast<G_ObjVirus*>(n)->getVal(), 0);
    return sum;
}

// ---- camera and small map ------------------------------------------------------------------------

void G_SnakeGame::setShowPosition(float x, float y) {
    eng::Vec2 target = G_ArenaField::showPosition(getContentSize(), x, y);
    // Outside the virus stages the world follows the target at once.
    if (!m_virusStage) {
        setPosition(target);
        return;
    }
    // Virus stages: the world follows only once the target is more than 30 points off on an axis.
    eng::Vec2 p = getPosition();
    // The world stops 30 short of the target instead of jumping onto it: from 100, a target of 150
    // moves it to 120, while one of 120 leaves it still.
    if (target.x < p.x - 30)
        p.x = target.x + 30;
    else if (target.x > p.x + 30)
        p.x = target.x - 30;
    if (target.y < p.y - 30)
        p.y = target.y + 30;
    else if (target.y > p.y + 30)
        p.y = target.y - 30;
    setPosition(p);
}

// The position names the anchor point, so taking the anchor's offset away gives the world's lower
// left corner in its parent.
eng::Vec2 G_SnakeGame::getWorldPos_world() const { return getPosition() - getAnchorPointInPoints(); }

void G_SnakeGame::updateSmallMap(eng::Node* map) {
    if (!map) return;
    // The icons are handed out anew on each call, and all next calls, also those in the two
    // helpers, have to fall between begin and end.
    m_mapIcons.begin(map);
    updateSmallMap_player(map);
    updateSmallMap_virus(map);
    if (m_chest->isVisible()) {
        // Scales world to map on each axis: a map 200 wide for a world of 4000 shows x = 1000 at
        // 50.
        float rx = map->getContentSize().width / getContentSize().width;
        float ry = map->getContentSize().height / getContentSize().height;
        if (eng::Sprite* icon = m_mapIcons.next(ICON_CHEST))
            icon->setPosition(m_chest->getPositionX() * rx, m_chest->getPositionY() * ry);
    }
    m_mapIcons.end();
}

void G_SnakeGame::updateSmallMap_player(eng::Node* map) {
    float rx = map->getContentSize().width / getContentSize().width;
    float ry = map->getContentSize().height / getContentSize().height;
    for (eng::Node* n : m_playerLayer->getChildren()) {
        G_PlayerSnake* s = asSnake(n);
        if (s->isDie()) continue;
        int kind = ICON_PLAYER;
        if (s->isHero())
            kind = ICON_HERO;
        else if (s->getHead() == G_ObjSnake::HEAD_BOSS_BLAST)
            kind = ICON_BOSS3;
        else if (s->getHead() == G_ObjSnake::HEAD_BOSS_EAGLE)
            kind = ICON_BOSS2;
        else if (s->getHead() == G_ObjSnake::HEAD_BOSS_DRAGON)
            kind = ICON_BOSS1;
        // Only the hero and the bosses turn with their heading; the icon of a plain rival stays
        // upright.
        bool turns = kind != ICON_PLAYER;
        eng::Sprite* icon = m_mapIcons.next(kind);
        if (!icon) continue;
        eng::Vec2 h = s->getHeadPos();
        icon->setPosition(h.x * rx, h.y * ry);
        icon->setColor(G_Tools::makeColor3B(s->getSmallMapColor()));
        icon->setScale(kind == ICON_HERO || kind == ICON_PLAYER ? 1 : 0.75f);
        // The snake's angle is in radians and the icon's rotation in degrees with the opposite
        // sense of turning, hence the factor and the minus sign.
        icon->setRotation(turns ? -(s->getAngle() * G_ObjSnake::kRadToDeg) : 0);
    }
}

void G_SnakeGame::updateSmallMap_virus(eng::Node* map) {
    float rx = map->getContentSize().width / getContentSize().width;
    float ry = map->getContentSize().height / getContentSize().height;
    for (eng::Node* n : m_virusLayer->getChildren()) {
        auto* v = static_cast<G_ObjVirus*>(n);
        // Main viruses and split pieces have different pictures, so only the position needs
        // setting.
        if (eng::Sprite* icon = m_mapIcons.next(v->isMain() ? ICON_VIRUS_MAIN : ICON_VIRUS_SPLIT))
            icon->setPosition(v->getPositionX() * rx, v->getPositionY() * ry);
    }
}

}  // namespace Y_Arcade
