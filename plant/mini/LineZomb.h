// A bonus-game zombie hanging on a swinging rope. A hit swings the rope and plays the zombie's
// hit; the fifth knocks it off: it falls to the ground line, dies and fades out. Only a zombie
// standing still on its rope (state 0) takes hits. Driven by its layer once per frame; the swing
// is counted per frame (the app runs at a fixed 50 frames per second), the timers in seconds.
#pragma once
#include "eng/Node.h"

namespace eng {
class Sprite;
namespace db {
class DbBone;
class Display;
}  // namespace db
}  // namespace eng
class MiniGameLayer;

class LineZomb : public eng::Node {
public:
    enum STATE { STATE_STAND = 0, STATE_HIT, STATE_FLY, STATE_DIE, STATE_DEAD, STATE_FADED };
    static constexpr int kRopeBones = 14;        // "line_100" ... "line_113"
    static constexpr int kHitsToFall = 5;
    static constexpr float kGroundY = 260;       // the zombie layer's ground line
    static constexpr float kFallStep = 10;       // points per frame
    static constexpr float kShadowY = 180;

    static LineZomb* create();
    bool init() override;

    void setLayer(MiniGameLayer* layer) { m_layer = layer; }
    void setShadow(eng::Sprite* shadow) { m_shadow = shadow; }
    void setHit();
    void setState(int state);
    void update(float dt) override;   // called by the layer, not scheduled
    void updateAngle();

    // The point a tap must come near, in the zombie layer's space.
    eng::Vec2 getHitPoint() const;

    int getState() const { return m_state; }
    int getHitCount() const { return m_hitCount; }
    float getAngle() const { return m_angle; }
    float getVelocity() const { return m_velocity; }
    void setSwing(float angle, float velocity) {
        m_angle = angle;
        m_velocity = velocity;
    }
    eng::db::Display* getZombie() const { return m_zombie; }
    eng::db::Display* getRope() const { return m_rope; }
    eng::Sprite* getShadow() const { return m_shadow; }

protected:
    LineZomb() = default;
    ~LineZomb() override;

private:
    eng::Vec2 hangPoint() const;

    MiniGameLayer* m_layer = nullptr;
    eng::db::Display* m_rope = nullptr;
    eng::db::Display* m_zombie = nullptr;
    eng::db::DbBone* m_tail = nullptr;
    eng::db::DbBone* m_body = nullptr;
    eng::db::DbBone* m_ropeBones[kRopeBones] = {};
    eng::Sprite* m_shadow = nullptr;   // on the shadow layer, not owned
    eng::Vec2 m_zombiePos;
    float m_angle = 0;
    float m_velocity = 0;
    int m_hitCount = 0;
    int m_state = STATE_STAND;
    float m_timer = 0;
};
