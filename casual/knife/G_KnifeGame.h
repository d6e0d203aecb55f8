// The world of the knife-throwing mode: a round target spins at the world's origin with fruits and
// knives stuck in its rim; two throwers wait at the left and the right edge. A touch on the left or
// the right part of the screen throws that side's knife straight at the target: a stuck knife in
// its way fails the stage, fruits in its way are cut (score, gold), and the knife sticks when it
// reaches the target. When the stage's last knife sticks the target breaks and the stage is
// cleared. Every fifth stage is a boss target. Stages follow each other until the page ends the
// round.
//
// The page owns the world, places it at the screen centre, resets it for each round and calls
// update(dt) while no popup shows. Outcomes go into the game-run state (7: a failed stage wants a
// revive; 14: a cleared stage, after the listener has shown the stage reward). The page reads
// m_stage, m_score, m_fruitsHit, m_knivesLeft and the play timer, and writes m_goldTarget.
// Motion and spin are counted per update (50 updates a second). Angles of rim slots are degrees
// counter-clockwise from the target's local +x axis; node rotations are the engine's (clockwise).
//
// Decisions of this file:
// - The play timer advances in every update of every stage, so the round time counts all stages.
// - Missing pictures and figures: the target, the throwers and the knives and fruits stuck in the
//   rim carry the rules (rotation, positions, angles), so a missing texture or armature gives them
//   an empty node of the same kind instead; pure effects (fragments, flying gold and its label, hit
//   sparks) are skipped, and their rewards are credited all the same.
// - Angle windows: "172-188" and "167-193" include their bounds; "below 8 / above 352" and "below
//   13 / above 347" exclude theirs.
// - Random draws for a fragment are taken in the order: rotation, velocity x, velocity y,
//   acceleration, spin.
#pragma once
#include <vector>

#include "eng/Node.h"
#include "eng/Types.h"
#include "framework/G_Timer.h"

namespace eng {
class Sprite;
}

namespace Y_Arcade {

class G_AniPlayer;
class G_KnifeListener;

class G_KnifeGame : public eng::Node {
public:
    enum GAME_STATE {
        GAME_PLAYING = 0,
        GAME_INTRO = 1,     // the target drops in, the throwers slide in; touches are ignored
        GAME_FAILED = 2,    // a thrown knife hit a stuck one
        GAME_CLEARED = 3    // the last knife stuck and the target broke
    };
    enum THROWER_STATE {
        THROWER_NONE = 0,      // hidden during the intro
        THROWER_PREPARE = 1,   // sliding in
        THROWER_READY = 2,     // bobbing; only a ready thrower can throw
        THROWER_FLYING = 3
    };

    struct FragmentInfo {
        eng::Node* m_node = nullptr;   // a child of m_fragLayer
        eng::Vec2 m_velocity;          // points per update
        eng::Vec2 m_accel;             // added to the velocity each update
        float m_spin = 0;              // degrees per update
    };

    static constexpr int kSlotCnt = 24;
    static constexpr float kKnifeRadius = 120.0f;
    static constexpr float kFruitRadius = 150.0f;
    static constexpr float kReadyX = 452.0f;
    static constexpr float kBobX = 442.0f;
    static constexpr float kEnterX = 602.0f;
    static constexpr float kThrowStep = 60.0f;
    static constexpr float kBottomY = -488.0f;   // a fragment below this has left the screen

    ENG_CREATE(G_KnifeGame)

    bool init() override;
    void reset();
    void doNextStage();
    void doTouchShoot(const eng::Vec2& point);
    void doRevive();
    void update(float dt) override;

    void setKnifePrepare(int side);
    void setKnifeReady(int side);
    bool setKnifeShoot(int side);

    void setListener(G_KnifeListener* l) { m_listener = l; }

    // Rules by stage index.
    static bool isBossStage(int stage) { return (stage + 1) % 5 == 0; }
    static int getStuckKnifeCnt(int stage);
    static int getThrowCnt(int stage);        // knives to throw, after the stuck ones are taken off
    static int getHitScore(int stage);        // score of one knife reaching the target

    // World angle (degrees in [0, 360)) of a knife or a fruit stuck in the rim.
    float getKnifeAngle(const eng::Node* knife) const;
    float getFruitAngle(const eng::Node* fruit) const;

    G_AniPlayer* m_target = nullptr;
    eng::Node* m_fruitLayer = nullptr;
    eng::Node* m_knifeLayer = nullptr;
    int m_skin = 0;
    eng::Sprite* m_knife[2] = {};
    int m_knivesLeft = 0;
    G_Timer m_playTimer;
    int m_stage = 0;
    int m_score = 0;
    int m_fruitsHit = 0;
    float m_spinSpeed = 0;
    float m_spinStep = 0;
    float m_spinTarget = 0;
    int m_spinHold = 0;
    int m_spinDir = 0;
    int m_gameState = GAME_INTRO;
    int m_throwerState[2] = {};
    eng::Node* m_fragLayer = nullptr;
    std::vector<FragmentInfo> m_frags;
    eng::Node* m_goldLayer = nullptr;
    eng::Vec2 m_goldTarget;

protected:
    G_KnifeGame() = default;
    ~G_KnifeGame() override;

private:
    void initStageInfo();
    void addTargetFruit(float angle);
    void addStuckKnife(float angle);
    void changeTargetAngle();
    void updateShoot();
    void updateShootSide(int side);
    void updateSpin();
    void updateFragments();
    bool checkShootKnife(int side);
    bool checkShootFruit(int side);
    void checkShootTarget(int side);
    void doTargetFruitBoom();
    void doTargetKnifeBoom();
    void flyOff(eng::Node* n, float angle);
    void addFragments_fruit(const eng::Vec2& at, int kind);
    void addFragments_target(int side);
    void addFragments_knife(const eng::Vec2& at, int side);
    void addFragment(eng::Node* n, const eng::Vec2& velocity, const eng::Vec2& accel, float spin);
    void addGoldFly(const eng::Vec2& point, int n);
    void clearFragments();
    void playTarget(int action, bool loop);
    void standThrower(int side, float x, int state);

    G_KnifeListener* m_listener = nullptr;
    eng::Node* m_cutFruits[kSlotCnt] = {};
};

}  // namespace Y_Arcade
