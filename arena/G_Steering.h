// Heading rules shared by the snakes' heads and the sword fighters: one turning step toward a target
// heading (9 degrees an update, the shorter way), the edge flags of a point near the sides of its
// area, and the escape heading that turns a body heading out of its area back inside.
//
// Headings are radians in [0, 2pi), 0 along +x, counter-clockwise.
#pragma once

#include "eng/Types.h"

namespace Y_Arcade {

// Sides of an area a point is near (several at once near a corner).
enum COLLISION_FLAG { COLLISION_LEFT = 1, COLLISION_RIGHT = 2, COLLISION_BOTTOM = 4, COLLISION_TOP = 8 };

class G_Steering {
public:
    static constexpr float kDegree = 0.017453292f;
    static constexpr float kTurnStep = 0.15707964f;   // 9 degrees
    static constexpr float kTurnLimit = 6.2657323f;   // a full turn less 1 degree
    static constexpr float kPi = 3.1415927f;

    // The heading after one turning step from angle toward target: unchanged within 1 degree (or
    // 359 degrees) of it, onto it within 9 degrees, else 9 degrees the shorter way (-9 at exactly
    // half a turn).
    static float turnStep(float angle, float target);
    // COLLISION_FLAG bits of p: within margin of each side of area (strict comparisons).
    static int edgeFlags(const eng::Vec2& p, const eng::Rect& area, float margin);
    // With the flags of a body whose target heading is target: true and the escape heading when it
    // heads out on either axis (the mean of both escapes near a corner), false when it heads inside.
    static bool edgeEscape(int flags, float target, float& escape);
};

}  // namespace Y_Arcade
