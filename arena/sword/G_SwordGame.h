// The world of the sword arena (mode 4): a plain node holding the tiled background, the red border,
// the food pellets, the fighters (the hero, id 0, and the computer rivals) and the one-shot death
// figures, with the ranking, the name pool and the round clock. reset(players, foods) builds a round
// and update(dt) advances it one step (the page calls it once a frame while no popup shows); the
// hero is driven through its move rate, target heading, attack state and speed timers. Strikes are
// resolved by doPlayerAttack when a fighter's figure fires a frame event. Outcomes leave the world
// through the game-run state (the hero's dying step) and the listener (kills).
//
// Child order: the steps walk the player layer in its child order, which the engine keeps in
// insertion order until the layer is next drawn and in drawing order (ascending z) from then on;
// rivals sit at z 0 and the hero at z 1, so once drawn the hero comes last.
//
// Decisions of this file:
// - No strike lands while a popup shows (the round is frozen, but the figures keep animating and
//   firing their frame events).
// - An empty name pool is refilled with every row of the name table (a round may hold more fighters
//   than names); with no rows the name is empty.
// - Visuals that fail to load (death figures, map icons) are not added; the rules go on without them.
#pragma once
#include <vector>

#include "arena/G_ArenaField.h"
#include "eng/Node.h"
#include "framework/G_Timer.h"

namespace eng {
class DrawNode;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_PlayerSword;
class G_SwordListener;

class G_SwordGame : public eng::Node {
public:
    using RankInfo = G_ArenaField::RankInfo;

    static constexpr float kStrikeReach2 = 300000;   // squared distance a strike reaches at most

    ENG_CREATE(G_SwordGame)
    G_SwordGame() = default;

    bool init() override;
    void update(float dt) override;

    void setListener(G_SwordListener* listener) { m_listener = listener; }
    G_SwordListener* getListener() const { return m_listener; }

    void setWorldSize(const eng::Size& size);
    void setShowPosition(float x, float y);
    void resetBg(int n);
    void reset(int players, int foods);
    G_PlayerSword* getPlayer(int id) const;
    int getRank_player(int id) const;
    G_PlayerSword* getRankPlayer_player(int i) const;
    void doPlayerAttack(G_PlayerSword* attacker);
    void updateSmallMap(eng::Node* map);

    // The steps of a round, in the names the rules use.
    bool checkPlayerAttack(G_PlayerSword* attacker);
    void checkFoodsEaten(G_PlayerSword* p, float eatR, float attractR);
    void updatePlayers(float dt);
    void updateFoods(float dt);
    void updateRank_player();
    void initFoods(int n);
    void initPlayers(int n);
    void initNames(int rows);
    void refreshBg();
    void refreshBorder();
    void addDieEffect(const eng::Vec2& pos, float scale);
    void updateSmallMap_player(eng::Node* map);

    eng::Rect getWorldRect() const;
    const std::vector<RankInfo>& getRankPlayers() const { return m_rankPlayers; }
    const std::vector<int>& getNamePool() const { return m_namePool; }
    eng::Node* getFoodLayer() const { return m_foodLayer; }
    eng::Node* getPlayerLayer() const { return m_playerLayer; }
    eng::Node* getDieEffectLayer() const { return m_dieLayer; }
    eng::Sprite* getBgSprite() const { return m_bgSprite; }
    eng::DrawNode* getBorder() const { return m_border; }
    int getBgIdx() const { return m_bgIdx; }
    const G_Timer& getRoundClock() const { return m_clock; }

private:
    int m_bgIdx = -1;
    eng::Sprite* m_bgSprite = nullptr;
    eng::DrawNode* m_border = nullptr;
    eng::Node* m_dieLayer = nullptr;
    eng::Node* m_foodLayer = nullptr;
    eng::Node* m_playerLayer = nullptr;
    std::vector<RankInfo> m_rankPlayers;
    std::vector<int> m_namePool;
    G_Timer m_clock;

    G_SwordListener* m_listener = nullptr;
    std::vector<G_ObjFood*> m_goneFoods;
};

}  // namespace Y_Arcade
