#include "framework/G_Segment.h"

#include <cmath>

namespace Y_Arcade {

namespace {
bool strictlyBetween(float v, float a, float b) { return (v > a && v < b) || (v > b && v < a); }
}  // namespace

int G_Segment::relation(const G_Segment& s, const G_Segment& t) {
    const eng::Vec2 d = s.m_end - s.m_start;
    const eng::Vec2 e = t.m_end - t.m_start;
    if (std::fabs(d.cross(e)) < kEpsilon) {
        if (std::fabs(d.cross(t.m_start - s.m_start)) < kEpsilon) {
            if (strictlyBetween(t.m_start.x, s.m_start.x, s.m_end.x) ||
                strictlyBetween(t.m_end.x, s.m_start.x, s.m_end.x))
                return REL_OVERLAP;
        }
        return REL_PARALLEL;
    }
    // Strictly opposite sides of each other's line, computed in double so the sign of the
    // product is exact for float inputs.
    const double t1 = d.cross(t.m_end - s.m_start), t2 = d.cross(t.m_start - s.m_start);
    if (t1 * t2 >= 0) return REL_APART;
    const double s1 = e.cross(s.m_end - t.m_start), s2 = e.cross(s.m_start - t.m_start);
    if (s1 * s2 >= 0) return REL_APART;
    return REL_CROSS;
}

bool G_Segment::intersect(const G_Segment& s, const G_Segment& t) { return relation(s, t) == REL_CROSS; }

}  // namespace Y_Arcade
