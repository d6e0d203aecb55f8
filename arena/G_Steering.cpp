/*
 * Pure heading arithmetic without state: edgeFlags() yields the bits that edgeEscape() reads, and
 * the escape heading can serve as a target for turnStep().
 */
#include "arena/G_Steering.h"

#include <cmath>

#include "framework/G_Tools.h"

namespace Y_Arcade {

float G_Steering::turnStep(float angle, float target) {
    float d = std::fabs(target - angle);
    if (d < kDegree || d > kTurnLimit) return angle;
    if (d < kTurnStep) return target;
    // The gap decides whether the short way crosses zero. From 350 to 10 degrees it is 340, so the
    // heading goes up to 359 and not down.
    bool up = (target > angle && d < kPi) || (target < angle && d > kPi);
    return G_Tools::adjustAngle(angle + (up ? kTurnStep : -kTurnStep), 0);
}

int G_Steering::edgeFlags(const eng::Vec2& p, const eng::Rect& area, float margin) {
    int f = 0;
    if (p.x < area.getMinX() + margin) f |= COLLISION_LEFT;
    if (p.x > area.getMaxX() - margin) f |= COLLISION_RIGHT;
    if (p.y < area.getMinY() + margin) f |= COLLISION_BOTTOM;
    if (p.y > area.getMaxY() - margin) f |= COLLISION_TOP;
    return f;
}

bool G_Steering::edgeEscape(int flags, float target, float& escape) {
    const float t = target;
    bool outH = false, outV = false;
    float h = 0, v = 0;
    if (flags & COLLISION_LEFT) {
        if (t > kPi / 2 && t < 3 * kPi / 2) outH = true, h = 0;
    } else if (flags & COLLISION_RIGHT) {
        if (t < kPi / 2 || t > 3 * kPi / 2) outH = true, h = kPi;
    }
    if (flags & COLLISION_BOTTOM) {
        if (t > kPi) outV = true, v = kPi / 2;
    } else if (flags & COLLISION_TOP) {
        if (t < kPi) outV = true, v = 3 * kPi / 2;
    }
    if (outH && outV) {
        escape = (h + v) / 2;
        // Opposite the short side the plain mean points outward. At the top left, 0 and 270
        // degrees average 135; adding 180 gives 315, down and to the right.
        if (std::fabs(h - v) > kPi) escape += kPi;
    } else if (outH) {
        escape = h;
    } else if (outV) {
        escape = v;
    }
    return outH || outV;
}

}  // namespace Y_Arcade
