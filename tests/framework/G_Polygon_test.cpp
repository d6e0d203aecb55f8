// Polygons (separating-axis overlap, bounding boxes, moves, edges, drawing) and segment relations.
#include "framework/G_Polygon.h"

#include <gtest/gtest.h>

#include <vector>

#include "eng/AutoreleasePool.h"
#include "eng/DrawNode.h"
#include "framework/G_Segment.h"

using eng::Vec2;
using Y_Arcade::G_Polygon;
using Y_Arcade::G_Segment;

namespace {

// The points keep the order given, so a case can choose its own winding or repeat a point.
G_Polygon poly(std::vector<Vec2> pts) {
    G_Polygon p;
    p.set(pts);
    return p;
}
// Corners run from (x, y) along x first, then up, which is counter-clockwise with y pointing up.
G_Polygon square(float x, float y, float side) {
    return poly({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

}  // namespace

// Touching counts as overlap, and an empty polygon overlaps nothing. In the diagonal gap the x
// ranges 0 to 2 and 1.2 to 2.2 overlap, and so do the y ranges; only across the hypotenuse x + y =
// 2 does the square stay clear, its nearest corner summing to 2.4. A repeated point makes an edge
// without direction, which must not change the answer either way.
TEST(Polygon, SatOverlapCases) {
    struct Case {
        const char* name;
        G_Polygon a, b;
        bool overlap;
    } cases[] = {
        {"shared edge", square(0, 0, 1), square(1, 0, 1), true},
        {"0.01 apart", square(0, 0, 1), square(1.01f, 0, 1), false},
        {"corner touch", square(0, 0, 1), square(1, 1, 1), true},
        {"triangle inside", square(0, 0, 10), poly({{2, 2}, {4, 2}, {3, 4}}), true},
        {"diagonal gap", poly({{0, 0}, {2, 0}, {0, 2}}), square(1.2f, 1.2f, 1), false},   // only the hypotenuse separates
        {"crossing bars", poly({{-5, -1}, {5, -1}, {5, 1}, {-5, 1}}), poly({{-1, -5}, {1, -5}, {1, 5}, {-1, 5}}), true},
        {"clockwise order", poly({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), square(0.5f, 0.5f, 1), true},
        {"single point inside", square(0, 0, 2), poly({{1, 1}}), true},
        {"repeated point overlapping", poly({{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 2}}), square(1, 1, 2), true},
        {"repeated point apart", poly({{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}), square(3, 0, 1), false},
        {"empty", G_Polygon(), square(0, 0, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both orders are tried because the separating edge may belong to either polygon.
        EXPECT_EQ(G_Polygon::sat(c.a, c.b), c.overlap);
        EXPECT_EQ(G_Polygon::sat(c.b, c.a), c.overlap);
    }
}

TEST(Polygon, BoundingBoxMoveAndEdges) {
    G_Polygon p = poly({{1, 5}, {3, -2}, {-4, 0}});
    // x runs from -4 to 3 and y from -2 to 5, hence a size of 7 by 7.
    eng::Rect box = p.getBoundingBox();
    EXPECT_EQ(box.origin, Vec2(-4, -2));
    EXPECT_EQ(box.size, eng::Size(7, 7));

    p.move({10, 0});
    box = p.getBoundingBox();
    EXPECT_EQ(box.origin, Vec2(6, -2));
    EXPECT_EQ(box.size, eng::Size(7, 7));

    // Edge i runs from point i to the next, and the last edge closes back to point 0. Index 7 is
    // held to the last edge; wrapping it round three points would have given edge 1.
    const G_Segment first = p.getSegment(0), last = p.getSegment(2), past = p.getSegment(7);
    EXPECT_EQ(first.m_start, Vec2(11, 5));
    EXPECT_EQ(first.m_end, Vec2(13, -2));
    EXPECT_EQ(last.m_start, Vec2(6, 0));
    EXPECT_EQ(last.m_end, Vec2(11, 5));
    EXPECT_EQ(past.m_start, last.m_start);
    EXPECT_EQ(past.m_end, last.m_end);

    EXPECT_EQ(G_Polygon().getBoundingBox().origin, Vec2(0, 0));
    EXPECT_EQ(G_Polygon().getBoundingBox().size, eng::Size(0, 0));
}

TEST(Polygon, SetAppendsOrReplacesAndSelfAssignKeepsPoints) {
    G_Polygon p = square(0, 0, 1);
    const Vec2 more[] = {{5, 5}, {6, 6}};
    // The count-and-array form appends, 4 + 2 = 6, while the vector form below replaces what is
    // there.
    p.set(2, more);
    EXPECT_EQ(p.getCount(), 6);
    // A polygon given its own points must not clear them before they have been copied.
    p.set(p.getPoints());
    EXPECT_EQ(p.getCount(), 6);
    p.set(std::vector<Vec2>{{1, 1}});
    EXPECT_EQ(p.getCount(), 1);
    G_Polygon copy = p;   // a value
    p.clear();
    EXPECT_EQ(copy.getCount(), 1);
    EXPECT_EQ(p.getCount(), 0);
}

TEST(Polygon, ProjectionAndIntervals) {
    // The result holds the lowest value in x and the highest in y. The square spans 2 to 4 in y;
    // with the axis left at length 5 it would read 10 to 20.
    const Vec2 r = G_Polygon::project(square(1, 2, 2), {0, 5});   // axis normalised first
    EXPECT_FLOAT_EQ(r.x, 2);
    EXPECT_FLOAT_EQ(r.y, 4);
    // Bounds may come in either order, and both ends belong to the range.
    EXPECT_TRUE(G_Polygon::inRange(3, {4, 3}));
    EXPECT_FALSE(G_Polygon::inRange(2.99f, {3, 4}));
    EXPECT_TRUE(G_Polygon::overlap({0, 1}, {1, 2}));    // one shared value
    EXPECT_TRUE(G_Polygon::overlap({0, 10}, {4, 3}));   // containment, reversed bounds
    EXPECT_FALSE(G_Polygon::overlap({0, 1}, {1.001f, 2}));
}

TEST(Polygon, ShowDrawsOneShiftedPolygon) {
    eng::DrawNode* node = eng::DrawNode::create();
    ASSERT_NE(node, nullptr);
    // The offset is added to each point drawn, so corner (1, 1) lands on (11, 21).
    square(0, 0, 1).show(node, {10, 20}, eng::Color4F(1, 0, 0, 0.5f), 2, eng::Color4F(0, 1, 0, 1));
    ASSERT_EQ(node->primitives().size(), 1u);
    const auto& prim = node->primitives()[0];
    EXPECT_EQ(prim.kind, eng::DrawNode::Prim::Kind::Polygon);
    EXPECT_EQ(prim.points, (std::vector<Vec2>{{10, 20}, {11, 20}, {11, 21}, {10, 21}}));
    EXPECT_EQ(prim.width, 2);
    // The pool holds the created node, so draining it comes last: node and prim are not usable
    // afterwards.
    eng::AutoreleasePool::shared()->drain();
}

// A cross needs each segment to pass through the other. A shared end point is not enough, nor is t
// crossing the line of s at x = 5 when s stops at 4.
TEST(Segment, Relations) {
    struct Case {
        const char* name;
        G_Segment s, t;
        int relation;
    } cases[] = {
        {"cross", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, G_Segment::REL_CROSS},
        {"touching end", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, G_Segment::REL_APART},
        {"apart", {{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, G_Segment::REL_APART},
        {"t on s's line only", {{0, 0}, {4, 0}}, {{5, -1}, {5, 1}}, G_Segment::REL_APART},
        {"collinear overlap", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, G_Segment::REL_OVERLAP},
        {"collinear apart", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, G_Segment::REL_PARALLEL},
        {"parallel", {{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, G_Segment::REL_PARALLEL},
        {"collinear vertical compares x only", {{0, 0}, {0, 2}}, {{0, 1}, {0, 3}}, G_Segment::REL_PARALLEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(G_Segment::relation(c.s, c.t), c.relation);
        // Only a true cross counts as intersecting; a collinear overlap does not.
        EXPECT_EQ(G_Segment::intersect(c.s, c.t), c.relation == G_Segment::REL_CROSS);
    }
}
