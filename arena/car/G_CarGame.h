// The world of the car arena (mode 12): a square field with a tiled, tinted background and a red
// border frame near the edges, the hero's car in the middle, rivals that appear in pairs every 7 s
// 900 to 1599 points from the hero and chase it, and gold coins laid on screen around the hero every
// second. Two touching cars both lose 25 hit points plus 5 for each round won in a row (at most 50,
// at least 1); a rival has one hit point, and every rival that explodes counts as a kill of the
// hero. The hero dies when its hit points run out or when it leaves the field: the world then
// writes run state 7 (revive offered) and waits for the page.
//
// The page sizes it (setWorldSize), centres the camera (setShowPosition), starts a round (reset),
// calls update(dt) once a frame while no popup shows and steers the hero directly. Picked coins
// reach the page through the listener.
//
// Per update, in this order: the round timer, the cars (rivals turn toward the hero, every live car
// moves, rivals that died in the previous update leave, a new pair after more than 7 s), the coins
// (picked up, aged out, a new one each second), the collisions, the border, the camera.
//
// Child order: the steps walk the car layer in its child order (creation order: the hero first).
//
// Decisions of this file:
// - A rival that is already dead does not die again: a wreck still damages the cars it touches in
//   the later pairs of its update, but explodes and counts once.
// - A background picture of width or height 0 (missing) gets a zero texture rectangle and is not
//   moved with the camera; a background that cannot be loaded at all is not added.
// - Visuals that fail to load (explosions, coin figures, car effects) are not added; the rules go on.
// - The list of cars and coins to remove reuses a member vector, and the wheel marks of every car
//   come from the world's pool (sprites and fades reused), so a steady update allocates nothing of
//   its own; new rivals (a pair every 7 s) and coins (one a second) are new nodes.
#pragma once
#include <vector>

#include "arena/car/G_CarMarkPool.h"
#include "eng/Node.h"
#include "framework/G_Timer.h"

namespace eng {
class DrawNode;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_CarListener;
class G_ObjItem;
class G_PlayerCar;

class G_CarGame : public eng::Node {
public:
    static constexpr int kBgCnt = 5;
    static constexpr float kFrameW = 2048, kFrameH = 1152;   // the border frame: twice the screen

    ENG_CREATE(G_CarGame)
    G_CarGame() = default;

    bool init() override;
    void update(float dt) override;

    void setListener(G_CarListener* listener) { m_listener = listener; }
    G_CarListener* getListener() const { return m_listener; }

    void setWorldSize(const eng::Size& size);
    void setShowPosition(float x, float y);
    void reset();

    // The steps of a round, in the names the rules use.
    void initBg(int n);
    void initBorder();
    void updateBgPos();
    void updateBorderPos(float x, float y);
    void initPlayers();
    G_PlayerCar* addPlayer_enemy();
    void updatePlayers(float dt);
    void setPlayerDie(G_PlayerCar* car);
    void updateItems(float dt);
    void setItemGot(G_ObjItem* coin);
    void updatePlayerCol();
    void updatePlayerBorden();

    // Hit points two touching cars each lose with the current win streak.
    static int getCrashDamage(int winStreak);
    static eng::Color3B getBgTint(int n);

    G_PlayerCar* getHero() const { return m_hero; }
    const G_Timer& getTimer() const { return m_timer; }
    eng::Node* getCarLayer() const { return m_layerCars; }
    eng::Node* getUnderLayer() const { return m_layerUnder; }
    eng::Node* getItemLayer() const { return m_layerItems; }
    eng::Node* getBoomLayer() const { return m_layerBoom; }
    eng::Node* getOverLayer() const { return m_layerOver; }
    eng::Sprite* getBg() const { return m_bg; }
    eng::DrawNode* getBorder() const { return m_border; }
    int getBgIndex() const { return m_bgIndex; }
    float getEnemyTime() const { return m_enemyTime; }
    float getItemTime() const { return m_itemTime; }
    const G_CarMarkPool& getMarkPool() const { return m_marks; }

protected:
    ~G_CarGame() override = default;

private:
    void placeCamera(float x, float y);

    int m_bgIndex = -1;
    eng::Sprite* m_bg = nullptr;
    eng::DrawNode* m_border = nullptr;
    eng::Node* m_layerUnder = nullptr;
    eng::Node* m_layerItems = nullptr;
    eng::Node* m_layerCars = nullptr;
    eng::Node* m_layerBoom = nullptr;
    eng::Node* m_layerOver = nullptr;
    G_PlayerCar* m_hero = nullptr;
    G_Timer m_timer;
    float m_enemyTime = 0;
    float m_itemTime = 0;

    G_CarListener* m_listener = nullptr;
    std::vector<eng::Node*> m_gone;
    G_CarMarkPool m_marks;
};

}  // namespace Y_Arcade
