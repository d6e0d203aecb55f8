/*
 * Stores a polygon as a list of points and answers geometric questions about it. The overlap test
 * runs from sat through noSeparatingEdge, which takes the normal of each edge, projects both
 * polygons onto it and compares the two ranges; one axis with a gap settles the answer. Drawing
 * works on a shifted copy, so the stored points change only through the editing methods.
 */
#include "framework/G_Polygon.h"

#include <algorithm>

#include "eng/DrawNode.h"

namespace Y_Arcade {

void G_Polygon::move(const eng::Vec2& offset) {
    for (auto& p : m_points) p += offset;
}

eng::Rect G_Polygon::getBoundingBox() const {
    if (m_points.empty()) return eng::Rect();
    float minX = m_points[0].x, maxX = minX, minY = m_points[0].y, maxY = minY;
    for (const auto& p : m_points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return eng::Rect(minX, minY, maxX - minX, maxY - minY);
}

void G_Polygon::show(eng::DrawNode* drawNode, const eng::Vec2& offset, const eng::Color4F& fillColour,
                     float borderWidth, const eng::Color4F& borderColour) const {
    if (!drawNode || m_points.empty()) return;
    // Scratch storage reused between calls (main thread only), so redrawing allocates nothing.
    static std::vector<eng::Vec2> shifted;
    shifted.assign(m_points.begin(), m_points.end());
    for (auto& p : shifted) p += offset;
    drawNode->drawPolygon(shifted.data(), static_cast<int>(shifted.size()), fillColour, borderWidth,
                          borderColour);
}

void G_Polygon::set(const std::vector<eng::Vec2>& points) {
    if (&points == &m_points) return;
    m_points = points;
}

// The array must not lie inside this polygon's own point list, because vector::insert does not
// allow a range from the vector itself.
void G_Polygon::set(int count, const eng::Vec2* points) {
    if (!points || count <= 0) return;
    m_points.insert(m_points.end(), points, points + count);
}

// With three points, 0 gives first to second, while 2 or 7 gives third to first. A negative i
// counts as 0, and a single point gives a segment from that point to itself.
G_Segment G_Polygon::getSegment(int i) const {
    const int n = getCount();
    if (n == 0) return G_Segment();
    if (i < 0) i = 0;
    if (i >= n - 1) return G_Segment(m_points[n - 1], m_points[0]);
    return G_Segment(m_points[i], m_points[i + 1]);
}

eng::Vec2 G_Polygon::project(const G_Polygon& polygon, const eng::Vec2& axis) {
    const eng::Vec2 n = axis.normalized();
    if (polygon.m_points.empty()) return eng::Vec2();
    float lo = n.dot(polygon.m_points[0]), hi = lo;
    for (const auto& p : polygon.m_points) {
        const float d = n.dot(p);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return eng::Vec2(lo, hi);
}

bool G_Polygon::inRange(float value, const eng::Vec2& range) {
    const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
    return value >= lo && value <= hi;
}

// Testing both ways catches a range inside the other: for (0, 10) and (3, 5) neither end of the
// first lies in the second, but 3 lies in the first. Ranges that merely touch overlap.
bool G_Polygon::overlap(const eng::Vec2& a, const eng::Vec2& b) {
    return inRange(a.x, b) || inRange(a.y, b) || inRange(b.x, a) || inRange(b.y, a);
}

bool G_Polygon::noSeparatingEdge(const G_Polygon& edges, const G_Polygon& a, const G_Polygon& b) {
    const int n = edges.getCount();
    for (int i = 0; i < n; ++i) {
        const eng::Vec2& p = edges.m_points[i];
        const eng::Vec2& q = edges.m_points[(i + 1) % n];
        const eng::Vec2 d = q - p;
        if (d.x == 0 && d.y == 0) continue;   // a zero-length edge has no normal
        // The edge turned by a right angle: (4, 0) gives (0, -4). Its length does not matter,
        // since project normalizes it.
        const eng::Vec2 axis(d.y, -d.x);
        if (!overlap(project(a, axis), project(b, axis))) return false;
    }
    return true;
}

// Both edge sets are needed, as the separating axis may be a normal of just one polygon. For a
// concave shape, true does not prove contact.
bool G_Polygon::sat(const G_Polygon& a, const G_Polygon& b) {
    if (a.m_points.empty() || b.m_points.empty()) return false;
    return noSeparatingEdge(a, a, b) && noSeparatingEdge(b, a, b);
}

}  // namespace Y_Arcade
