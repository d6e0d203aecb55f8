// One snake of the snake arena, the hero or a computer rival: a player and a snake body in one
// object. It owns the score and turns it into length, moves the body each update (twice while
// boosting), eats, pays for boosts, takes the virus mode's damage with hearts and floating numbers,
// counts kills, foods and viruses for the achievements, runs birth, death, revive and rebirth (a
// dead snake leaves pellets), steers a rival toward the hero and away from bodies and edges, and
// shows the item and boss-skill effects.
//
// It reaches its page only through the world's listener: the area blast strikes in the listener's
// world and a reborn boss reads the listener's hero; without a listener both are skipped.
//
// Decisions of this file:
// - Every effect, particle, label and heart picture is optional: a missing one is not added and the
//   rules go on without it (the blast effect that is missing never strikes).
// - The length a score gives is remembered for the last score asked, so an unchanged score is not
//   walked again every update.
#pragma once
#include <vector>

#include "arena/G_Player.h"
#include "arena/snake/G_ObjSnake.h"

namespace Y_Arcade {

class G_ObjChest;
class G_SnakeListener;
class VirusData;

class G_PlayerSnake : public G_Player, public G_ObjSnake {
public:
    enum TIMER_SLOT {
        TIMER_BLUST = 0,
        TIMER_SHIELD = 1,
        TIMER_DOUBLE = 2,
        TIMER_MAGNET = 3,
        TIMER_NEAR = 6,
        TIMER_WARNING = 7,
        TIMER_LURE = 8,
        TIMER_FOG = 9,
        TIMER_ATTACK = 10,
        TIMER_SKILL = 11,
        TIMER_CNT = 12
    };

    ENG_CREATE(G_PlayerSnake)
    G_PlayerSnake() = default;

    bool init() override;
    void update(float dt) override;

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
    bool doAttackVirus(G_ObjVirus* virus) override;
    eng::Vec2 getPos() const override { return getHeadPos(); }

    // Body warnings, gated by this snake's warning cooldown.
    bool checkWarning(G_ObjSnake* other, float r) override;
    int checkWarning(const eng::Rect& area, float margin) override;

    bool canAttack() const;
    void setScore(int n);
    int getScore() const { return m_score; }
    int getScore_len(int len) const;
    int getLen_score(int score) const;
    static int getGrowScore(int len);
    void addKills(int n);
    void addVirus(int n);
    bool doAttackChest(G_ObjChest* chest);
    bool doAttackedFog();
    bool doBlust();
    void doNear(G_PlayerSnake* hero, int range);
    void doUseSkill(float cooldown);
    void addEagleSkill(eng::Node* eagle) { m_eagles.push_back(eagle); }
    void delEagleSkill(eng::Node* eagle);
    const std::vector<eng::Node*>& getEagles() const { return m_eagles; }
    void addHurtNum(int n);

    void setStageData(const VirusData* stage) { m_stage = stage; }
    const VirusData* getStageData() const { return m_stage; }
    void setListener(G_SnakeListener* listener) { m_listener = listener; }
    G_SnakeListener* getListener() const { return m_listener; }

    int getRoundTotal() const { return m_roundTotal; }
    int getKills() const { return m_kills; }
    int getFoodsEaten() const { return m_foods; }
    int getVirusCount() const { return m_viruses; }
    float getEatCooldown() const { return m_eatCooldown; }
    eng::Node* getHeartLayer() const { return m_heartLayer; }
    eng::Node* getHurtLayer() const { return m_hurtLayer; }
    G_AniPlayer* getBossEffect() const { return m_bossEff; }
    G_AniPlayer* getShieldEffect() const { return m_shieldEff; }
    bool isTimerRunning(int slot) const { return !m_timers[slot].isOver(); }

protected:
    ~G_PlayerSnake() override;

private:
    void setTimer(int slot, float total);
    void updateBody(float dt);
    void initEffectShow();
    void updateEffectShow();
    void resetHeart();
    void updateHeart();
    bool warningOpen() const;
    void addAchi(const int (&ids)[3], int n);

    eng::Node* m_heartLayer = nullptr;
    eng::Node* m_hurtLayer = nullptr;
    G_AniPlayer* m_shieldEff = nullptr;
    G_AniPlayer* m_doubleEff = nullptr;
    G_AniPlayer* m_magnetEff = nullptr;
    G_AniPlayer* m_bossEff = nullptr;
    std::vector<eng::Node*> m_eagles;
    int m_score = 0;
    int m_achiMark = 0;
    int m_roundTotal = 0;
    int m_kills = 0;
    int m_foods = 0;
    int m_viruses = 0;
    const VirusData* m_stage = nullptr;
    float m_eatCooldown = 0;
    G_SnakeListener* m_listener = nullptr;
    mutable int m_lenCacheScore = -1;
    mutable int m_lenCacheMin = -1;
    mutable int m_lenCacheLen = 0;
};

}  // namespace Y_Arcade
