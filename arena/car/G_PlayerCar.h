// A driver's car of the car arena, the hero (id 0) or a computer rival (id 1): the car body plus
// wheel marks (two every third update, left in the world's under layer, gone after 0.7 s), a tail
// behind the car (the sprint tail while sprinting), a sprint that raises the speed factor (1.5 for
// the hero, 1.3 for a rival) with its sounds, the hero's sprint gauge (full after 3 s of sprinting,
// then overheated until it has emptied again in 15 s; otherwise it empties in 12 s), invincibility
// after a revive, and the rivals' own habits: 0.02 more cruising speed for every second of life and
// a sprint of 2 or 3 s first after 10 s, then 25 to 39 s after the previous one began.
//
// The world creates a car, hands it its layers (setExtraLayer) and numbers, and calls update once a
// world update; a dead car does nothing until the world removes it (doDie). The page steers the
// hero (setAngle) and holds its sprint (setSprintTime).
//
// Decisions of this file:
// - Every visual is optional: a missing tail, invincibility figure, gauge picture or mark picture
//   is not added and the rules go on without it (without "car_mask" no wheel marks are laid).
// - A sound that could not start (effects off, or started too recently) is not kept, so stopping
//   the sprint has nothing to stop.
#pragma once

#include "arena/car/G_ObjCar.h"

namespace eng {
class Particles;
class ProgressTimer;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_CarMarkPool;

class G_PlayerCar : public G_ObjCar {
public:
    static constexpr int kTailCnt = 2;

    ENG_CREATE(G_PlayerCar)
    G_PlayerCar() = default;

    bool init() override;
    void update(float dt) override;

    void setExtraLayer(eng::Node* under, eng::Node* over);
    void setDead(bool b);
    void doDie();
    void doRevive();
    bool isSprintBreak() const;
    void playSpeedSound(bool on);
    void updateTail(float dt);
    void updateSprint(float dt);
    void addMask(int side);

    // Where the wheel marks come from (the world's pool); without one each mark is a new sprite.
    void setMarkPool(G_CarMarkPool* pool) { m_markPool = pool; }
    void setId(int id) { m_id = id; }
    int getId() const { return m_id; }
    bool isHero() const { return m_id == 0; }
    bool isDead() const { return m_dead; }
    bool isInvincible() const { return m_inviTime > 0; }
    void setSprintTime(float t) { m_sprintTime = t; }
    float getSprintTime() const { return m_sprintTime; }
    float getSprintHeat() const { return m_sprintHeat; }
    void addKills(int n) { m_kills += n; }
    int getKills() const { return m_kills; }
    int getScore() const { return m_score; }
    float getDriveTime() const { return m_driveTime; }
    float getInviTime() const { return m_inviTime; }
    float getSprintWait() const { return m_sprintWait; }
    int getSpeedSound() const { return m_speedSound; }
    eng::Node* getLayerUnder() const { return m_layerUnder; }
    eng::Node* getLayerOver() const { return m_layerOver; }
    eng::Sprite* getMarkSrc() const { return m_markSrc; }
    eng::Particles* getTail(int i) const { return m_tail[i]; }
    G_AniPlayer* getInviAni() const { return m_inviAni; }
    eng::Sprite* getGauge() const { return m_gauge; }
    eng::ProgressTimer* getGaugeBar() const { return m_gaugeBar; }

protected:
    ~G_PlayerCar() override;

private:
    void clearFields();

    int m_id = -1;
    eng::Node* m_layerUnder = nullptr;
    eng::Node* m_layerOver = nullptr;
    eng::Sprite* m_markSrc = nullptr;
    eng::Particles* m_tail[kTailCnt] = {nullptr, nullptr};
    G_AniPlayer* m_inviAni = nullptr;
    eng::Sprite* m_gauge = nullptr;
    eng::ProgressTimer* m_gaugeBar = nullptr;
    bool m_dead = false;
    float m_driveTime = 0;
    float m_inviTime = 0;
    float m_sprintTime = 0;
    float m_sprintHeat = 0;
    int m_markCount = 0;
    int m_score = 0;
    int m_kills = 0;
    float m_speedUpTime = 0;
    float m_sprintWait = 0;
    int m_speedSound = -1;   // -1: no sprint sound kept
    G_CarMarkPool* m_markPool = nullptr;
};

}  // namespace Y_Arcade
