// One flying reward gem with its light trail, and the burst that launches a ring of them.
//
// A gem is a waypoint mover: it bursts out to a ring position (radius 100 around the start) in 0.2 s,
// then curves smoothly to the purse, arriving at most 0.6 s after launch. There it plays its landing
// animation and, once that is over, removes itself from its parent. The gem tagged 1 plays the landing
// sound, so every burst of two or more gems sounds once on landing; the burst sound plays once per
// burst.
//
// The trail is a motion streak inside an empty holder node. While the gem moves, the holder is moved
// back by the same amount and the streak forward, so the holder stays put in world space and the
// streak draws where the gem has been.
//
// A gem whose figure failed to load counts as landed, and a missing streak texture leaves the trail
// out; the flight itself goes on either way.
//
// Decisions of this file:
// - flyGolds_boom with a null parent creates no gems (the burst sound still plays).
#pragma once
#include "framework/G_MoveNode.h"

namespace Y_Arcade {

class G_AniPlayer;

class G_FlyGold : public G_MoveNode {
public:
    static G_FlyGold* create();
    static void flyGolds_boom(eng::Node* parent, const eng::Vec2& from, const eng::Vec2& to, int count);

    G_FlyGold();
    ~G_FlyGold() override;

    bool init() override;
    void setStart(const eng::Vec2& pos, float angle) override;
    void doMove(const eng::Vec2& pos) override;
    void setOver() override;
    void doOver() override;

    eng::Node* getTrailHolder() const { return m_trailHolder; }
    G_AniPlayer* getGem() const { return m_gem; }

private:
    eng::Node* m_trailHolder = nullptr;
    G_AniPlayer* m_gem = nullptr;
};

}  // namespace Y_Arcade
