// One flying object of the fruit games: a fruit of one of eleven kinds (0-10), a special (score 11,
// frozen 13, double 14, crazy 15) or a bomb (12). It knows how it looks, moves on an exact
// ballistic path, leaves play off screen or when its lifetime runs out, dies in steps and answers
// tap and swipe hit tests. Scoring and effects belong to the games.
//
// Motion: each update moves by v*dt + a*dt*(moveTime + dt/2), so the position t seconds after
// setMove is start + v*t + a*t^2/2 whatever the frame times were.
//
// Decisions of this file:
// - A body that cannot be built (missing image or figure) leaves the fruit without one; the fruit
//   still moves, hits and dies. A special without its figure counts its die animation as ended, so
//   it finishes (step 3) on the update after setDie, as a missing animation has length 0.
// - The entry point of a swipe that grazes the hit circle just outside it (allowed by the segment
//   test's tolerance) clamps the negative discriminant at 0: the swipe enters at the point of the
//   circle nearest to its line.
// - A fruit the engine steps (a cut half) unschedules its update once it has finished; it stays in
//   its layer, hidden, until the layer is emptied.
#pragma once
#include "eng/Node.h"

namespace eng {
class Texture;
}

namespace Y_Arcade {

class G_Fruit : public eng::Node {
public:
    enum FRUIT_TYPE {
        FRUIT_KIND_CNT = 11,   // 0-10 are fruit kinds
        FRUIT_SCORE = 11,
        FRUIT_BOMB = 12,
        FRUIT_FROZEN = 13,
        FRUIT_DOUBLE = 14,
        FRUIT_CRAZY = 15,
        FRUIT_TYPE_CNT = 16
    };
    enum DIE_STEP {
        DIE_NONE = 0,      // in play, cuttable
        DIE_PLAYING = 1,   // playing the die animation (specials)
        DIE_LEFT = 2,      // left the screen or ran out of lifetime; body hidden
        DIE_DONE = 3       // finished; body hidden
    };
    static constexpr float kHitRadius = 50.0f;
    static constexpr float kStrikeSpeed = 1500.0f;
    static constexpr float kBottom = -100.0f;
    static constexpr float kTop = 1076.0f;

    ENG_CREATE(G_Fruit)
    bool init() override;

    static bool isKind(int type) { return type >= 0 && type < FRUIT_KIND_CNT; }
    static bool isAnimated(int type) { return type >= FRUIT_SCORE && type < FRUIT_TYPE_CNT; }
    // Juice colour of a type: 0-4 for the kinds, -1 for the others.
    static int colorIndexOf(int type);
    // The first point of the circle (centre, radius) that the swipe a-b meets along its direction;
    // (0, 0) for a swipe shorter than 0.1 on both axes.
    static eng::Vec2 getEntryPoint(const eng::Vec2& centre, int radius, const eng::Vec2& a, const eng::Vec2& b);

    void set(int type, int part);
    // As set, with the sprite of a kind taken from a texture the caller already holds (none: the
    // image is looked up by name).
    void set(int type, int part, eng::Texture* sprite);
    void setMove(const eng::Vec2& velocity, const eng::Vec2& accel);
    void setAngleRD();
    void setDie();
    void update(float dt) override;

    bool isTouch(const eng::Vec2& p) const;
    bool isCross(const eng::Vec2& a, const eng::Vec2& b) const;
    void doStrikeFly(const eng::Vec2& p);
    void doStrikeFly(const eng::Vec2& a, const eng::Vec2& b);
    int getColorIndex() const { return colorIndexOf(m_type); }

    bool isCanCut() const { return m_dieStep == DIE_NONE; }
    bool isLifeTimeOver() const { return m_lifeTime > 0 && m_elapsed >= m_lifeTime; }
    bool isWaitTimeOver() const { return m_waitTime > 0 && m_elapsed >= m_waitTime; }
    float getColRadius() const { return kHitRadius * getScale(); }
    eng::Node* getBody() const { return m_body; }

    int m_type = -1;
    eng::Node* m_body = nullptr;   // a child of the fruit, or none
    float m_elapsed = 0;
    float m_lifeTime = 0;
    float m_waitTime = 0;
    eng::Vec2 m_velocity;
    eng::Vec2 m_accel;
    float m_moveTime = 0;
    float m_angle = 0;
    float m_spin = 0;
    int m_dieStep = DIE_NONE;
    bool m_sideLaunch = false;

protected:
    G_Fruit() = default;

private:
    bool isDieActionOver() const;
};

}  // namespace Y_Arcade
