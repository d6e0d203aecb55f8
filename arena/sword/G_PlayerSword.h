// One fighter of the sword arena, the hero (id 0) or a computer rival: a player and a fighter node
// in one object. It owns the score and the figure scale that grows with it, counts kills and pellets
// eaten, shows the shield and speed effects, runs birth, death (a fan of death debris away from the
// killer), revival and rebirth and the rivals' sprints, and hands every strike of its figure to the
// sword world it stands in.
//
// Timer slots (TIMER_SLOT): 0 boost (double step), 1 spawn shield, 4 the hero's speed cool-down or a
// rival's time to its next sprint, 6 the hold on a rival's re-aim at the hero, 8 the hold on its
// search for a lure pellet, 10 the interval of its attack decision.
//
// Decisions of this file:
// - The effect figures are optional: one that fails to load is not added and the rules go on.
// - A rival whose death has no die layer drops no pellets.
#pragma once

#include "arena/G_Player.h"
#include "arena/sword/G_ObjSword.h"

namespace Y_Arcade {

class G_PlayerSword : public G_Player, public G_ObjSword {
public:
    enum TIMER_SLOT {
        TIMER_BOOST = 0,
        TIMER_SHIELD = 1,
        TIMER_SPRINT = 4,
        TIMER_NEAR = 6,
        TIMER_LURE = 8,
        TIMER_ATTACK = 10,
        TIMER_CNT = 11
    };

    static constexpr int kKillScore = 6000;

    ENG_CREATE(G_PlayerSword)
    G_PlayerSword() = default;

    bool init() override;
    void update(float dt) override;
    float getScaleDst() const override;
    int checkWarning(const eng::Rect& area, float margin) override;
    void doAttack() override;

    // Player hooks.
    void resetTimers() override;
    void updateTimers(float dt) override;
    bool updateDie(float dt) override;
    bool canBeKilled() const override;
    void doBorn() override;
    void doStart() override;
    void doDie() override;
    void doRevive() override;
    void doReborn() override;
    void doEatFood(G_ObjFood* food) override;
    eng::Vec2 getPos() const override { return getPosition(); }

    void addScore(int d);
    void addKills(int n);
    void setTimer(int slot, float total);
    bool isTimerRunning(int slot) const { return !m_timers[slot].isOver(); }

    int getScore() const { return m_score; }
    int getScoreTotal() const { return m_scoreTotal; }
    int getKills() const { return m_kills; }
    int getFoods() const { return m_foods; }
    G_AniPlayer* getShieldEffect() const { return m_effShield; }
    G_AniPlayer* getSpeedEffect() const { return m_effSpeed; }

    float m_moveRate = 0;

protected:
    ~G_PlayerSword() override;

private:
    void setSprintWait();

    G_AniPlayer* m_effShield = nullptr;
    G_AniPlayer* m_effSpeed = nullptr;
    int m_score = 0;
    int m_scoreTotal = 0;
    int m_kills = 0;
    int m_foods = 0;
};

}  // namespace Y_Arcade
