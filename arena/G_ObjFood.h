// One food pellet of the snake and sword arenas: a sprite with a value, eaten for score. Ordinary
// pellets (local z 0) live for ever in the world's food layer: eaten or aged out of sight they hide
// and come back a few seconds later elsewhere. Death debris (local z 1) is dropped by dying players,
// never ages and never comes back; the world removes it once it is gone. A pellet can also fly:
// along a timed burst, or toward a player that attracts it (then it cannot be eaten until it lands).
// Alive means visible.
//
// Decisions of this file:
// - The five pellet images are looked up once and kept, so a respawn does not search the resource
//   paths again; a missing image leaves the pellet without a texture (it still lives, is eaten and
//   respawns).
// - A revive countdown counts as run out within 1e-5 s of zero, so setDie(2.0) comes back after
//   exactly 100 updates of 0.02 s.
#pragma once

#include "eng/Sprite.h"

namespace Y_Arcade {

class G_Player;

class G_ObjFood : public eng::Sprite {
public:
    static constexpr int kTypeCnt = 5;

    ENG_CREATE(G_ObjFood)
    static int getTypeRD_shape();

    G_ObjFood() = default;
    bool init() override;
    void update(float dt) override;

    void setActionArea(const eng::Rect& area) { m_actionArea = area; }
    const eng::Rect& getActionArea() const { return m_actionArea; }
    void setType(int type);
    int getType() const { return m_type; }
    void doBorn(int type, int value, bool deathDebris);
    void doRevive(int value);
    void setMove_time(float steps, float speed, float acceleration, float angle);
    void setMove_player(G_Player* target, float speed, float acceleration);
    bool updateMove(float dt);
    void setDie(float t);
    bool isDie() const { return !isVisible(); }
    bool canBeEaten() const { return isVisible() && !m_moveTarget; }
    bool canLurePlayer() const { return m_value >= 500; }
    bool isDeathDebris() const { return getLocalZOrder() != 0; }
    int getInCamare() const;

    int getValue() const { return m_value; }
    float getBaseScale() const { return m_baseScale; }
    float getReviveTime() const { return m_reviveTime; }
    float getLifeTime() const { return m_lifeTime; }
    void setLifeTime(float t) { m_lifeTime = t; }
    int getMoveSteps() const { return m_moveSteps; }
    float getMoveSpeed() const { return m_moveSpeed; }
    G_Player* getMoveTarget() const { return m_moveTarget; }

    static float scaleForValue(int value);

private:
    eng::Rect m_actionArea;
    int m_type = -1;
    int m_value = 0;
    float m_baseScale = 0.5f;
    float m_moveSpeed = 0;
    float m_moveAcc = 0;
    float m_moveAngle = 0;
    int m_moveSteps = 0;
    G_Player* m_moveTarget = nullptr;
    float m_pulse = 0;
    float m_reviveTime = 0;
    float m_lifeTime = 0;
};

}  // namespace Y_Arcade
