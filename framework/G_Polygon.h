// A polygon of 2-D points (edges from each point to the next and from the last to the first) with
// a separating-axis overlap test for convex polygons. A value type: copyable.
//
// Decisions of this file:
// - An edge of zero length gives no axis (sat skips it), so repeated points never make two
//   overlapping polygons look apart.
// - sat with an empty polygon is false; the bounding box of an empty polygon is the empty rectangle
//   at (0, 0).
// - Ranges (project, inRange, overlap) are two numbers in a Vec2, x and y in either order.
#pragma once
#include <vector>

#include "eng/Types.h"
#include "framework/G_Segment.h"

namespace eng {
class DrawNode;
}

namespace Y_Arcade {

class G_Polygon {
public:
    G_Polygon() = default;
    ~G_Polygon() = default;

    void addPoint(const eng::Vec2& p) { m_points.push_back(p); }
    void move(const eng::Vec2& offset);
    eng::Rect getBoundingBox() const;
    void show(eng::DrawNode* drawNode, const eng::Vec2& offset, const eng::Color4F& fillColour,
              float borderWidth, const eng::Color4F& borderColour) const;
    static bool sat(const G_Polygon& a, const G_Polygon& b);

    void set(const std::vector<eng::Vec2>& points);
    void set(int count, const eng::Vec2* points);   // appends
    void clear() { m_points.clear(); }
    G_Segment getSegment(int i) const;               // i at or past the last point: last to first

    static eng::Vec2 project(const G_Polygon& polygon, const eng::Vec2& axis);   // (min, max)
    static bool inRange(float value, const eng::Vec2& range);
    static bool overlap(const eng::Vec2& a, const eng::Vec2& b);

    const std::vector<eng::Vec2>& getPoints() const { return m_points; }
    int getCount() const { return static_cast<int>(m_points.size()); }

private:
    // False when some edge of `edges` separates a and b.
    static bool noSeparatingEdge(const G_Polygon& edges, const G_Polygon& a, const G_Polygon& b);

    std::vector<eng::Vec2> m_points;
};

}  // namespace Y_Arcade
