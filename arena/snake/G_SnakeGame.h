// The world of the snake arena (modes 0, 2 and 3 with a boss among the rivals, 1 with virus stages,
// 17 with three teams): a plain node holding the tiled background, the red border, the danger zone,
// the food pellets, the viruses, the chest and every snake. reset(players, foods) builds a round and
// update(dt) advances it one step (the page calls it once a frame); the hero is steered through its
// body (setAngle) and boosts through doBlust. Outcomes leave the world only through the game-run
// state (run state 5 when a team reaches its target, 6 when a virus stage is cleared) and the
// listener (kills, the chest popup).
//
// Child order: the steps walk the player layer in its child order, which the engine keeps in
// insertion order until the layer is next drawn and in drawing order (ascending z) from then on.
// Rivals sit at z 0, the player with id 19 at z 1 and the hero at z 2, so once the layer has been
// drawn the hero comes last.
//
// Decisions of this file:
// - An empty name pool is refilled with every row of the name table (a round may hold more snakes
//   than names); with no rows the name is empty (G_ArenaField).
// - With fewer than three skin rows the fallback head kind is 0.
// - A background picture of width or height 0 (missing) is not tiled.
// - The virus-stage record is null while the stage table has no rows.
// - Visuals (the danger animation, map icons, eagles) that fail to load are not added; the rules go
//   on without them.
// - Snapshots of the player layer reuse member vectors, so a steady update allocates nothing.
// - Everything of the virus stages (placing, splitting and pushing viruses, the hero's virus and fog
//   checks, the shrinking safe area, the camera's dead zone) runs only while the virus-stage record
//   is set, which reset does in mode 1 alone.
// - A starting virus whose value would be below 1 is not placed: it could never be worn down, so
//   its stage would never clear. A main virus splits only while its stage's split time is above 0
//   (a split time of 0 would split it on every update, without bound).
// - A push never leaves a virus drifting faster than the fastest a piece is split off with (36 points
//   an update), and two pieces pushed apart stay within the bounds their drift keeps them in (the
//   world shrunk by their radius). Pushes add to the drift, so in a pile of pieces the speeds grew
//   without bound and flung pieces out of the world, where no head could reach them and the stage
//   could not be cleared.
// - A safe area of zero width or height holds no point: from then on the hero is in the fog
//   wherever it is.
// - Pieces are made ahead: after a split the world makes one spare virus an update until it holds
//   as many as the next split takes (split count x main viruses), so the frame of a split does not
//   build them all at once. A spare is a fresh node the split fills as it would fill a new one.
// - The small map keeps its icons from one redraw to the next (G_MapIconPool): a steady map makes
//   no sprites.
#pragma once
#include <string>
#include <vector>

#include "arena/G_ArenaField.h"
#include "arena/snake/G_MapIconPool.h"
#include "eng/Node.h"
#include "framework/G_Timer.h"

namespace eng {
class ClippingNode;
class DrawNode;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_AniPlayer;
class G_ObjChest;
class G_ObjFood;
class G_ObjVirus;
class G_PlayerSnake;
class G_SnakeListener;
class VirusData;

class G_SnakeGame : public eng::Node {
public:
    using RankInfo = G_ArenaField::RankInfo;

    ENG_CREATE(G_SnakeGame)
    G_SnakeGame() = default;

    bool init() override;
    void update(float dt) override;

    void setListener(G_SnakeListener* listener);
    G_SnakeListener* getListener() const { return m_listener; }

    void setWorldSize(const eng::Size& size);
    void resetBg(int n);
    void reset(int players, int foods);
    void setShowPosition(float x, float y);
    G_PlayerSnake* getPlayer(int id);
    eng::Vec2 getWorldPos_world() const;
    void doUseSkill(G_PlayerSnake* snake, float cooldown);
    void doSkillAttack(G_PlayerSnake* blaster);
    int getRank_player(int id) const;
    G_PlayerSnake* getRankPlayer_player(int index);
    int getRank_team(int team) const;
    int getVirusVal_all();
    void updateSmallMap(eng::Node* map);

    // The steps of a round, in the names the rules use.
    void refreshBg();
    void refreshBorder();
    void refreshDanger();
    void setSafeArea(const eng::Rect& area);
    void initNames(int rows);
    void initFoods(int n);
    void initVirus();
    void initPlayers(int n);
    void updatePlayers(float dt);
    void updateFoods(float dt);
    void updateVirus(float dt);
    void checkFoodsEaten(G_PlayerSnake* snake, float eatR, float attractR);
    bool checkAttackChest(G_PlayerSnake* hero);
    bool checkAttackVirus(G_PlayerSnake* hero);
    bool checkAttackedFog(G_PlayerSnake* hero);
    void updateRank_player();
    bool updateRank_team();
    void updatePlayerCollision2();
    void updateSafeArea(float dt);
    // The snake and virus icons of a redraw of updateSmallMap (call them through it).
    void updateSmallMap_player(eng::Node* map);
    void updateSmallMap_virus(eng::Node* map);

    eng::Rect getWorldRect() const;
    const std::vector<RankInfo>& getRankPlayers() const { return m_rankPlayers; }
    const std::vector<RankInfo>& getRankTeams() const { return m_rankTeams; }
    const std::vector<int>& getNamePool() const { return m_namePool; }
    eng::Node* getFoodLayer() const { return m_foodLayer; }
    eng::Node* getPlayerLayer() const { return m_playerLayer; }
    eng::Node* getVirusLayer() const { return m_virusLayer; }
    eng::Node* getEffectLayer() const { return m_effectLayer; }
    G_ObjChest* getChest() const { return m_chest; }
    eng::Sprite* getBgSprite() const { return m_bgSprite; }
    eng::DrawNode* getBorder() const { return m_border; }
    eng::DrawNode* getSafeStencil() const { return m_stencil; }
    eng::ClippingNode* getDangerZone() const { return m_danger; }
    const eng::Rect& getSafeArea() const { return m_safeArea; }
    int getBgIdx() const { return m_bgIdx; }
    const VirusData* getVirusStage() const { return m_virusStage; }
    const std::vector<G_ObjVirus*>& getSpareViruses() const { return m_spareViruses; }
    const G_Timer& getRoundClock() const { return m_clock; }
    int getStage() const { return m_stage; }
    int getCollisionTurn() const { return m_collisionTurn; }

protected:
    ~G_SnakeGame() override;

private:
    void takeSnapshot(std::vector<G_PlayerSnake*>& snap);
    static void dropSnapshot(std::vector<G_PlayerSnake*>& snap);
    void pushApartViruses();
    void pushApart(size_t i, size_t j);
    bool isInSafeArea(const eng::Vec2& p) const;
    void killBy(G_PlayerSnake* killer, G_PlayerSnake* victim);

    int m_bgIdx = -1;
    eng::Sprite* m_bgSprite = nullptr;
    eng::DrawNode* m_border = nullptr;
    eng::ClippingNode* m_danger = nullptr;
    G_AniPlayer* m_dangerAni = nullptr;
    eng::DrawNode* m_stencil = nullptr;
    eng::Rect m_safeArea;
    eng::Node* m_foodLayer = nullptr;
    eng::Node* m_playerLayer = nullptr;
    eng::Node* m_virusLayer = nullptr;
    eng::Node* m_effectLayer = nullptr;
    G_ObjChest* m_chest = nullptr;
    std::vector<RankInfo> m_rankPlayers;
    std::vector<RankInfo> m_rankTeams;
    std::vector<int> m_namePool;
    const VirusData* m_virusStage = nullptr;
    G_Timer m_clock;
    int m_stage = 0;
    int m_collisionTurn = 0;

    G_SnakeListener* m_listener = nullptr;
    G_PlayerSnake* m_hero = nullptr;
    std::vector<G_PlayerSnake*> m_stepSnap;
    std::vector<G_PlayerSnake*> m_blastSnap;
    std::vector<G_ObjFood*> m_goneFoods;

    std::vector<G_ObjVirus*> m_goneViruses;
    std::vector<G_ObjVirus*> m_newViruses;
    std::vector<G_ObjVirus*> m_spareViruses;   // held, never shown yet
    // The viruses' centres and radii as the push-apart pass sees them, kept in step with the nodes so
    // the pass over every pair reads contiguous memory.
    std::vector<float> m_virusX, m_virusY, m_virusR;

    G_MapIconPool m_mapIcons;
};

}  // namespace Y_Arcade
