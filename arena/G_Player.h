// The common base of every player of the snake and sword arenas, hero and computer rivals alike:
// its number, its team, the rectangle it lives in, an array of countdown timers owned by the derived
// class, and the die state with the data of its last death. The worlds drive a player through its
// round only through these hooks (born, started, dying, dead, revived, reborn, fed, hit).
//
// Not a node: the derived players also derive from their body node, this class first.
// getTimer(i) with i at or beyond the derived class's timer count is a caller error.
#pragma once

#include "eng/Types.h"
#include "framework/G_Timer.h"

namespace eng {
class Node;
}

namespace Y_Arcade {

class G_ObjFood;
class G_ObjVirus;

class G_Player {
public:
    enum TEAM_INDEX { TEAM_NONE = -1, TEAM_RED = 0, TEAM_YELLOW = 1, TEAM_BLUE = 2 };
    enum DIE_STATE { DIE_ALIVE = 0, DIE_DYING = 1, DIE_WAIT_REVIVE = 2, DIE_DEAD = 3 };

    virtual ~G_Player();
    virtual void setActionArea(const eng::Rect& area) { m_actionArea = area; }
    virtual eng::Rect getActionArea() const { return m_actionArea; }
    virtual void setId(int id) { m_id = id; }
    virtual bool isId(int n) const { return m_id == n; }
    virtual bool isHero() const { return isId(0); }
    virtual void setTeam(int team) { m_team = team; }
    virtual bool isTeam(int t) const { return m_team == t && m_team >= 0; }
    virtual bool isSameTeam(const G_Player* other) const { return isTeam(other->m_team); }
    virtual void resetTimers() {}
    virtual void updateTimers(float dt) {}
    virtual G_Timer* getTimer(int i) { return &m_timers[i]; }
    virtual void setDie(float time, eng::Node* layer, float angle);
    virtual bool isDie() const { return m_dieState != DIE_ALIVE; }
    virtual bool updateDie(float dt) { return false; }
    virtual bool canBeKilled() const { return !isDie(); }
    virtual void doBorn() {}
    virtual void doStart() {}
    virtual void doDie() {}
    virtual void doRevive() {}
    virtual void doReborn() {}
    virtual void doEatFood(G_ObjFood* food) {}
    virtual bool doAttackVirus(G_ObjVirus* virus) { return false; }
    virtual eng::Vec2 getPos() const { return eng::Vec2{}; }
    virtual int getSmallMapColor() const;

    int getId() const { return m_id; }
    int getTeam() const { return m_team; }
    int getDieState() const { return m_dieState; }
    float getDieTime() const { return m_dieTime; }
    eng::Node* getDieLayer() const { return m_dieLayer; }
    float getDieAngle() const { return m_dieAngle; }

protected:
    G_Player() = default;

    // The dying step of both arenas, for updateDie: false while alive. A player just struck (die
    // state 1) moves on: the hero waits for a revive (die state 2, run state 7), a rival dies
    // (doDie). A rival's die time then runs down by dt and at 0 or less it is reborn (doReborn).
    // True whenever the player was dying or dead.
    bool stepDying(float dt);

    eng::Rect m_actionArea;
    int m_id = 0;
    int m_team = TEAM_NONE;
    G_Timer* m_timers = nullptr;
    int m_dieState = DIE_ALIVE;
    float m_dieTime = 0;
    eng::Node* m_dieLayer = nullptr;
    float m_dieAngle = 0;
};

}  // namespace Y_Arcade
