// One piece of the bonus game's loot: sun (kind 1, +25 sun) or a coin (+1 money), thrown from a
// hit zombie in a ballistic arc onto the ground, waiting there, then flying into its counter when
// tapped or by itself after 3-6 s. Its shadow lies on the bonus game's shadow layer and follows
// its x, shrinking with its height.
//
// Decisions of this file:
// - The flight and waiting times are drawn in whole milliseconds and hundredths of a second and
//   kept as fractions of a second; a throw from below the arc's reach starts its fall with no
//   upward part of its own (the root's argument is taken as at least 0), so no time is zero and
//   no speed is not a number.
#pragma once
#include "eng/Node.h"

namespace eng {
class Sprite;
}
class LootListener;

class LootGold : public eng::Node {
public:
    enum STATE { STATE_FLY = 0, STATE_COLLECT = 1, STATE_WAIT = 2 };
    enum KIND { KIND_COIN = 0, KIND_SUN = 1 };
    static constexpr int kSunValue = 25;
    static constexpr int kCoinValue = 1;
    static constexpr float kCollectSpeed = 2000;   // points per second

    static LootGold* create();
    bool init() override;
    void update(float dt) override;

    // Sets the piece off from its current position toward (landX, groundY): the flight time, the
    // arc height and the targets as the layer gives them. The shadow is kept, not owned; the
    // listener hears of the arrival.
    void launch(LootListener* listener, eng::Sprite* shadow, float landX, float groundY, float flightTime,
                float arcHeight, eng::Vec2 sunTarget, eng::Vec2 moneyTarget);
    void doCollect();

    int getKind() const { return m_kind; }
    int getState() const { return m_state; }
    float getDuration() const { return m_duration; }
    float getGroundY() const { return m_groundY; }
    float getLandX() const { return m_landX; }
    eng::Sprite* getShadow() const { return m_shadow; }

protected:
    LootGold() = default;
    ~LootGold() override;

private:
    void arrive();
    void followShadow();

    LootListener* m_listener = nullptr;
    eng::Sprite* m_shadow = nullptr;
    int m_kind = KIND_COIN;
    int m_state = STATE_FLY;
    float m_timer = 0;
    float m_duration = 0;
    float m_landX = 0;
    float m_groundY = 0;
    eng::Vec2 m_moneyTarget;
    eng::Vec2 m_sunTarget;
    eng::Vec2 m_start;
    float m_vx = 0;
    double m_vy = 0;
    double m_g = 0;
};
