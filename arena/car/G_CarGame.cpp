/*
 * Runs the car arena: rivals arrive in pairs and chase the hero, coins appear near it, and crashes
 * or leaving the world end a car. Each update moves the cars first, then tests coins, crashes and
 * the border against the new positions, and places the camera last. A rival killed in a crash is
 * only flagged, and the next updatePlayers() removes it, so the pair loop works on a list that
 * stays put. The car and coin passes share m_gone as a scratch list and clear it before and after
 * use.
 */
#include "arena/car/G_CarGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/car/G_CarListener.h"
#include "arena/car/G_ObjItem.h"
#include "arena/car/G_PlayerCar.h"
#include "eng/DrawNode.h"
#include "eng/ScaleTo.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {

constexpr float kDegree = 0.017453292f;
constexpr float kHalfScreenW = 512, kHalfScreenH = 288;
constexpr float kEdgeMargin = 20;       // the border shows once the view comes this close to an edge
constexpr float kPairEvery = 7;         // seconds between pairs of rivals (strictly more)
constexpr float kItemEvery = 1;         // seconds between coins
constexpr float kItemLife = 60;         // a coin left lying longer is removed

const eng::Color3B kBgTints[G_CarGame::kBgCnt] = {
    {173, 216, 230}, {228, 211, 178}, {120, 174, 226}, {134, 227, 134}, {255, 205, 115}};

// Gives 0 when there is no car record, so callers need no check of their own.
int winStreak() {
    G_GDCar* car = G_GD::getShared()->getCar();
    return car ? car->m_winStreak : 0;
}

// An unchecked cast: nothing but G_PlayerCar may be added to m_layerCars.
G_PlayerCar* asCar(eng::Node* n) { return static_cast<G_PlayerCar*>(n); }

}  // namespace

bool G_CarGame::init() {
    if (!eng::Node::init()) return false;
    m_border = eng::DrawNode::create(4);
    m_layerUnder = eng::Node::create();
    m_layerItems = eng::Node::create();
    m_layerCars = eng::Node::create();
    m_layerBoom = eng::Node::create();
    m_layerOver = eng::Node::create();
    // The layers are checked together here because later methods use them without a test.
    if (!m_border || !m_layerUnder || !m_layerItems || !m_layerCars || !m_layerBoom || !m_layerOver) return false;
    addChild(m_border, 1);
    addChild(m_layerUnder, 10);
    addChild(m_layerItems, 15);
    addChild(m_layerCars, 20);
    addChild(m_layerBoom, 25);
    addChild(m_layerOver, 30);
    // Room for 64 nodes up front, so gathering removals does not normally allocate during a round.
    m_gone.reserve(64);
    initBg(G_Tools::getRandom(kBgCnt));
    initBorder();
    return true;
}

void G_CarGame::setWorldSize(const eng::Size& size) {
    setContentSize(size);
    // The middle anchor matches the half-size terms in placeCamera(); another anchor would shift
    // the whole view.
    setAnchorPoint({0.5f, 0.5f});
}

int G_CarGame::getCrashDamage(int streak) {
    long long s = 5LL * streak;
    // Damage runs from 1 to 50: a streak of 0 gives 25, 3 gives 40, 5 or more gives 50, and -5 or
    // less gives 1. The wide type keeps a very large streak from overflowing before it is clamped.
    return 25 + static_cast<int>(std::min<long long>(std::max<long long>(s, -24), 25));
}

eng::Color3B G_CarGame::getBgTint(int n) {
    return n >= 0 && n < kBgCnt ? kBgTints[n] : eng::Color3B();
}

// ---- background and border -----------------------------------------------------------------------

void G_CarGame::initBg(int n) {
    if (n < 0 || n == m_bgIndex) return;
    m_bgIndex = n;
    std::string file = G_Tools::makeStr("%s%d", "img/car_bg", n) + ".png";
    if (!m_bg) {
        m_bg = eng::Sprite::create(file);
        if (!m_bg) return;
        addChild(m_bg, 0);
    } else {
        m_bg->setTexture(file);
    }
    eng::Texture* t = m_bg->getTexture();
    int w = t ? t->pixelsWide() : 0, h = t ? t->pixelsHigh() : 0;
    if (t) {
        eng::TexParams p;
        p.minF = p.magF = eng::Filter::Linear;
        p.s = p.t = eng::Wrap::Repeat;
        t->setParams(p);
    }
    if (w > 0 && h > 0) {
        // Integer division gives a whole number of tiles that covers the screen with more than two
        // to spare. A 512 x 512 picture becomes 5 x 4 tiles, or 2560 x 2048. The spare tiles hide
        // the sprite's edges while updateBgPos() moves it in whole-tile steps.
        m_bg->setTextureRect(eng::Rect(0, 0, static_cast<float>(w * (1024 / w + 3)), static_cast<float>(h * (576 / h + 3))));
    } else {
        m_bg->setTextureRect(eng::Rect(0, 0, 0, 0));
    }
    m_bg->setAnchorPoint({0.5f, 0.5f});
    m_bg->setColor(getBgTint(n));
}

void G_CarGame::updateBgPos() {
    if (!m_bg) return;
    eng::Texture* t = m_bg->getTexture();
    float w = t ? static_cast<float>(t->pixelsWide()) : 0, h = t ? static_cast<float>(t->pixelsHigh()) : 0;
    if (w <= 0 || h <= 0) return;
    eng::Vec2 p = getPosition();
    eng::Size size = getContentSize();
    // Shifting by whole tiles makes the pattern look fixed to the world while one small sprite
    // follows the view. With tiles 512 wide, a world 4000 wide and the view at x 3100, the node's
    // x is -588, the quotient truncates to -2 and the sprite goes to 2000 + 1024 = 3024.
    m_bg->setPosition(size.width / 2 - w * std::trunc((p.x - kHalfScreenW) / w),
                      size.height / 2 - h * std::trunc((p.y - kHalfScreenH) / h));
}

void G_CarGame::initBorder() {
    const eng::Color4F red(1, 0, 0, 1);
    // The frame is drawn once at a fixed size and later only moved, so its cost does not depend on
    // the size of the world.
    m_border->clear();
    m_border->drawSegment({0, 0}, {kFrameW, 0}, 4, red);
    m_border->drawSegment({0, kFrameH}, {kFrameW, kFrameH}, 4, red);
    m_border->drawSegment({0, 0}, {0, kFrameH}, 4, red);
    m_border->drawSegment({kFrameW, 0}, {kFrameW, kFrameH}, 4, red);
    m_border->setContentSize({kFrameW, kFrameH});
}

void G_CarGame::updateBorderPos(float x, float y) {
    float W = getContentSize().width, H = getContentSize().height;
    bool near = false;
    float bx, by;
    // True while x is below 532, half a screen plus the margin. The left side is tested first and
    // wins if a narrow world has both sides near.
    if (x - kHalfScreenW - kEdgeMargin < 0) {
        bx = 0;
        near = true;
    } else if (x + kHalfScreenW + kEdgeMargin > W) {
        // Puts the frame's right side on the world's right side.
        bx = W - kFrameW;
        near = true;
    } else {
        // With no side near on this axis the frame is centred on the view, and only the other axis
        // can make it visible.
        bx = x - kFrameW / 2;
    }
    if (y - kHalfScreenH - kEdgeMargin < 0) {
        by = 0;
        near = true;
    } else if (y + kHalfScreenH + kEdgeMargin > H) {
        by = H - kFrameH;
        near = true;
    } else {
        by = y - kFrameH / 2;
    }
    m_border->setVisible(near);
    if (near) m_border->setPosition(bx, by);
}

// ---- camera --------------------------------------------------------------------------------------

void G_CarGame::placeCamera(float x, float y) {
    float w = getContentSize().width, h = getContentSize().height;
    setPosition(kHalfScreenW - x + w / 2, kHalfScreenH - y + h / 2);
    // Must follow setPosition(), since the background is placed from the node's new position.
    updateBgPos();
    updateBorderPos(x, y);
}

void G_CarGame::setShowPosition(float x, float y) { placeCamera(x, y); }

// ---- round set-up --------------------------------------------------------------------------------

void G_CarGame::reset() {
    int k = winStreak() % kBgCnt;
    // The remainder keeps the sign of a losing streak, so a negative one gets a random picture; an
    // exact negative multiple of kBgCnt leaves 0 and uses the first.
    if (k < 0) k = G_Tools::getRandom(kBgCnt);
    initBg(k);
    m_layerBoom->removeAllChildren();
    initPlayers();
    m_layerItems->removeAllChildren();
    m_timer.m_elapsed = 0;
    m_timer.m_duration = -1;
    m_itemTime = 0;
}

void G_CarGame::initPlayers() {
    m_layerUnder->removeAllChildren();
    m_layerOver->removeAllChildren();
    m_layerCars->removeAllChildren();
    // The removal above may have freed the old hero, so the pointer is cleared before a creation
    // that can fail. The rest of the class copes with a null hero.
    m_hero = nullptr;
    if (G_PlayerCar* hero = G_PlayerCar::create()) {
        hero->setExtraLayer(m_layerUnder, m_layerOver);
        hero->setMarkPool(&m_marks);
        hero->setId(0);
        G_GDCar* record = G_GD::getShared()->getCar();
        hero->setSkin(record ? record->m_skin : 0);
        hero->setSpeedMax(10);
        hero->setAngle(0, false);
        hero->setAngleAdd(0.15f);
        hero->setHpFull(100);
        hero->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        m_layerCars->addChild(hero);
        // A borrowed pointer: the layer keeps the car alive, so the hero must not be removed from
        // it without clearing m_hero.
        m_hero = hero;
    }
    m_enemyTime = 0;
}

// Returns a rival already in the layer but not yet placed, so the caller must set its position;
// null when creation fails.
G_PlayerCar* G_CarGame::addPlayer_enemy() {
    int skin = 15 + G_Tools::getRandom(3);
    G_PlayerCar* car = G_PlayerCar::create();
    if (!car) return nullptr;
    car->setExtraLayer(m_layerUnder, m_layerOver);
    car->setMarkPool(&m_marks);
    car->setId(1);
    car->setSkin(skin);
    car->setSpeedMax(10);
    car->setAngle(0, false);
    car->setAngleAdd(0.04f);
    // A single hit point is used up by any crash, since getCrashDamage() gives at least 1.
    car->setHpFull(1);
    m_layerCars->addChild(car);
    return car;
}

// ---- one update ----------------------------------------------------------------------------------

void G_CarGame::update(float dt) {
    m_timer.update(dt);
    updatePlayers(dt);
    updateItems(dt);
    updatePlayerCol();
    updatePlayerBorden();
    // Last, so the view shows where the hero ended up in this update and not where it was before.
    if (m_hero) placeCamera(m_hero->getPositionX(), m_hero->getPositionY());
}

void G_CarGame::updatePlayers(float dt) {
    // Without a hero, rivals head for the middle of the world.
    eng::Vec2 h = m_hero ? m_hero->getPosition() : eng::Vec2(getContentSize().width / 2, getContentSize().height / 2);
    m_gone.clear();
    const std::vector<eng::Node*>& cars = m_layerCars->getChildren();
    size_t count = cars.size();
    for (size_t i = 0; i < count && i < cars.size(); ++i) {
        G_PlayerCar* car = asCar(cars[i]);
        if (car->isDead()) {
            // Only rivals are cleared away. A dead hero stays in the layer, where m_hero still
            // points at it.
            if (!car->isHero()) m_gone.push_back(car);
            continue;
        }
        // Rivals aim afresh at each update, at the hero's position from the start of the pass.
        if (!car->isHero()) car->setAngle(G_Tools::getAngle_Hor_R(h - car->getPosition()), true);
        car->update(dt);
    }
    for (eng::Node* n : m_gone) {
        // Called before the removal, which may free the car.
        asCar(n)->doDie();
        n->removeFromParent();
    }
    m_gone.clear();

    m_enemyTime += dt;
    if (m_enemyTime > kPairEvery) {
        m_enemyTime = 0;
        // Read again because the hero has moved in the loop above.
        h = m_hero ? m_hero->getPosition() : h;
        for (int k = 0; k < 2; ++k) {
            G_PlayerCar* rival = addPlayer_enemy();
            if (!rival) continue;
            // The screen's corner is about 587 points from its centre, so at 900 or more a rival
            // appears out of sight.
            float r = static_cast<float>(G_Tools::getRandom(900, 1600));
            float a = static_cast<float>(G_Tools::getRandom(360)) * kDegree;
            rival->setPosition(h + eng::Vec2(std::cos(a), std::sin(a)) * r);
        }
        G_Music::getShared()->play_EF(MUSIC_EF_CAR_ENEMY_APPEAR, false);
    }
}

void G_CarGame::setPlayerDie(G_PlayerCar* car) {
    if (!car) return;
    if (car->isHero()) {
        // The hero is not flagged dead here; the run state alone passes the matter on to the
        // revive offer.
        G_GameRun::getShared()->m_runState = G_GameRun::RUN_REVIVE_OFFER;
        return;
    }
    if (car->isDead()) return;   // a wreck explodes and counts once
    if (G_AniPlayer* boom = G_AniPlayer::create("car_boom", G_AniPlayer::ANI_ARMATURE)) {
        boom->setPosition(car->getPosition());
        boom->setAutoRemoveOnOver(true);
        boom->setAction(0, false);
        m_layerBoom->addChild(boom);
    }
    // The flag keeps the wreck out of further crashes until the next updatePlayers() removes it.
    car->setDead(true);
    if (m_hero) m_hero->addKills(1);
    G_Music::getShared()->play_EF(MUSIC_EF_CAR_BOOM, false);
}

void G_CarGame::updateItems(float dt) {
    m_gone.clear();
    const std::vector<eng::Node*>& coins = m_layerItems->getChildren();
    size_t count = coins.size();
    for (size_t i = 0; i < count && i < coins.size(); ++i) {
        auto* coin = static_cast<G_ObjItem*>(coins[i]);
        // Being collected is tested before age, so a coin touched in its last moment still counts.
        if (coin->checkGot(m_hero)) {
            setItemGot(coin);
            m_gone.push_back(coin);
        } else {
            coin->addLife(dt);
            if (coin->getLife() > kItemLife) m_gone.push_back(coin);
        }
    }
    for (eng::Node* n : m_gone) n->removeFromParent();
    m_gone.clear();

    m_itemTime += dt;
    if (m_itemTime >= kItemEvery) {
        // Time beyond the second is dropped, so a long frame brings one coin and not several.
        m_itemTime = 0;
        G_ObjItem* coin = G_ObjItem::create();
        if (!coin) return;
        // Offsets of 256 to 511 across and 144 to 287 up or down lie between a quarter and half of
        // the screen, so the coin lands in view but never on top of the hero.
        int dx = G_Tools::getRandom(256) + 256;
        int dy = G_Tools::getRandom(144) + 144;
        int sx = G_Tools::getRandom(100) > 49 ? 1 : -1;
        int sy = G_Tools::getRandom(100) > 49 ? 1 : -1;
        eng::Vec2 h = m_hero ? m_hero->getPosition() : eng::Vec2(getContentSize().width / 2, getContentSize().height / 2);
        coin->setPosition(h + eng::Vec2(static_cast<float>(sx * dx), static_cast<float>(sy * dy)));
        m_layerItems->addChild(coin);
        // Starts at nothing and grows to full size in 0.2 seconds.
        coin->setScale(0);
        coin->runAction(eng::ScaleTo::create(0.2, 1.0f));
    }
}

void G_CarGame::setItemGot(G_ObjItem* coin) {
    if (!coin || !m_hero) return;
    // The camera keeps the hero at the screen's centre, so the offset from it gives the screen
    // point: a coin 100 to the right and 50 below is at (612, 238).
    eng::Vec2 screen = coin->getPosition() - m_hero->getPosition() + eng::Vec2(kHalfScreenW, kHalfScreenH);
    if (m_listener) m_listener->addFlyGold(screen, 1);
    G_Music::getShared()->play_EF(MUSIC_EF_CAR_GETICON, false);
}

void G_CarGame::updatePlayerCol() {
    const std::vector<eng::Node*>& cars = m_layerCars->getChildren();
    size_t n = cars.size();
    int damage = getCrashDamage(winStreak());
    float dir = 0;
    for (size_t i = 0; i < n; ++i) {
        G_PlayerCar* a = asCar(cars[i]);
        if (a->isDead() || a->isInvincible()) continue;
        // Starting after i meets each pair once, so a crash is not charged twice in one pass.
        for (size_t j = i + 1; j < n; ++j) {
            G_PlayerCar* b = asCar(cars[j]);
            if (b->isDead() || b->isInvincible()) continue;
            if (!a->checkCol(b, dir)) continue;
            // Both cars take the same damage, and a false result from addHp() is read as out of
            // hit points.
            if (!a->addHp(-damage)) setPlayerDie(a);
            if (!b->addHp(-damage)) setPlayerDie(b);
        }
    }
}

void G_CarGame::updatePlayerBorden() {
    // A wreck left over the border has died already: it does not die (and offer a revive) again.
    if (!m_hero || m_hero->isInvincible() || m_hero->getHp() <= 0) return;
    eng::Vec2 p = m_hero->getPosition();
    eng::Size s = getContentSize();
    // Only the hero is tested, so rivals may drive outside. A position exactly on the border still
    // counts as inside.
    if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height) {
        // Zero hit points make the guard above return at later updates, so one crossing leads to
        // one offer.
        m_hero->setHp(0);
        setPlayerDie(m_hero);
    }
}

}  // namespace Y_Arcade
