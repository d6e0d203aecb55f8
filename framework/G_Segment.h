// A segment of two points and two static tests of a pair of segments (tolerance 0.00001 on cross
// products). Collinear segments are told apart by x coordinate only, so collinear vertical
// segments always give 2.
#pragma once
#include "eng/Types.h"

namespace Y_Arcade {

class G_Segment {
public:
    enum RELATION {
        REL_APART = 0,      // not parallel and not crossing (touching ends count as apart)
        REL_CROSS = 1,      // crossing at one point strictly inside both
        REL_PARALLEL = 2,   // parallel, or collinear without overlap
        REL_OVERLAP = 3     // collinear, an end of t strictly between s's ends (by x)
    };
    static constexpr float kEpsilon = 0.00001f;

    G_Segment() = default;
    G_Segment(const eng::Vec2& start, const eng::Vec2& end) : m_start(start), m_end(end) {}

    static int relation(const G_Segment& s, const G_Segment& t);
    static bool intersect(const G_Segment& s, const G_Segment& t);

    eng::Vec2 m_start;
    eng::Vec2 m_end;
};

}  // namespace Y_Arcade
