// One zombie walking along a lawn row toward the house. Its type (1-6) fixes its figure
// "zombies%02d" and, through GameData's tables, its bite, reach and speed; its hit points grow with
// the level being played (FileData's current level at creation). The object keeps the zombie's
// state and timers and shows what happens to it: slowing (blue tint, half-speed animation),
// dizziness (the "tx_yun" effect and the "stand01" animation) and the red flash of a hit. The
// battle moves it, makes it bite, damages it and removes it. Its node tag is type + 100.
//
// States (m_state): 1 walking, 2 biting, 3 dizzy.
//
// Decisions of this file:
// - Without its figure a zombie keeps every timer, state and tint decision; the hit flash then runs
//   on the zombie node itself, so one hit still marks one flash.
#pragma once

#include "eng/Types.h"
#include "plant/lawn/BasicObj.h"

class GameData;

class ZombiesObj : public BasicObj {
public:
    enum STATE { STATE_WALK = 1, STATE_BITE = 2, STATE_DIZZY = 3 };
    static constexpr eng::Color3B kSlowTint{0, 198, 247};
    static constexpr eng::Color3B kHitTint{255, 0, 0};
    static constexpr float kFlashHalf = 0.1f;

    static ZombiesObj* createZombies(int type);

    virtual float getCurrSpeed() { return m_currSpeed; }
    virtual void setCurrSpeed(float speed) { m_currSpeed = speed; }
    virtual bool getIsActivate() { return m_isActivate; }
    virtual void setIsActivate(bool on) { m_isActivate = on; }

    void initData() override;
    void initView() override;
    void setState(int state) override { m_state = state; }

    int getZombiesId() const { return m_type; }
    int getState() const { return m_state; }
    int getAttackPower() const { return m_attackPower; }
    float getAttackRange() const { return m_attackRange; }
    void setSlowTime(float t);
    float getSlowTime() const { return m_slowTime; }
    void setDizzyTime(float t);
    float getDizzyTime() const { return m_dizzyTime; }
    void playBeHit();
    bool isHitFlash() const { return m_isHitFlash; }

    eng::db::Display* getArmature() const { return m_armature; }
    eng::db::Display* getDizzyEffect() const { return m_dizzyEffect; }

    float m_biteTime = 0;            // seconds to the next bite (the battle's clock)
    int m_row = 0;                   // lawn row 0-2, set by the battle
    eng::Sprite* m_shadow = nullptr; // the shadow the battle puts under the zombie

protected:
    ZombiesObj() = default;
    ~ZombiesObj() override;

private:
    friend class BasicObj;

    float m_currSpeed = 0;
    bool m_isActivate = false;
    eng::db::Display* m_armature = nullptr;
    eng::db::Display* m_dizzyEffect = nullptr;
    int m_state = STATE_WALK;
    GameData* m_gameData = nullptr;
    int m_attackPower = 0;
    float m_attackRange = 0;
    int m_type = 1;
    float m_slowTime = 0;
    float m_dizzyTime = 0;
    bool m_isHitFlash = false;
};
