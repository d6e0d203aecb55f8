/*
 * Records shapes as a list of primitives in the order they were drawn. clear() moves them to a
 * spare list, and next() takes them back from there before making new ones, so a node redrawn
 * often can reuse its point buffers. Each draw call fills in the primitive it gets from next().
 */
#include "eng/DrawNode.h"

#include "eng/Log.h"

namespace eng {

DrawNode* DrawNode::create(float lineWidth) {
    DrawNode* d = new (std::nothrow) DrawNode();
    if (!d || !d->init()) {
        delete d;
        return nullptr;
    }
    d->m_lineWidth = lineWidth;
    d->autorelease();
    return d;
}

void DrawNode::clear() {
    for (Prim& p : m_prims) m_spare.push_back(std::move(p));
    m_prims.clear();
}

DrawNode::Prim& DrawNode::next(Prim::Kind kind) {
    if (m_spare.empty()) {
        m_prims.emplace_back();
    } else {
        m_prims.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
    }
    Prim& p = m_prims.back();
    p.kind = kind;
    // A spare still carries its former shape, so every field is reset here; drawSolidRect(), for
    // one, relies on the zero width.
    p.points.clear();
    p.width = 0;
    p.fill = Color4F{};
    p.border = Color4F{};
    return p;
}

void DrawNode::drawSegment(const Vec2& a, const Vec2& b, float radius, const Color4F& color) {
    Prim& p = next(Prim::Kind::Segment);
    p.points.push_back(a);
    p.points.push_back(b);
    p.width = radius;
    p.fill = color;
    p.border = color;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color) {
    Prim& p = next(Prim::Kind::SolidRect);
    // The corners go round the rectangle: origin (0,0) and dest (4,2) give (0,0), (4,0), (4,2),
    // (0,2).
    p.points.push_back(origin);
    p.points.push_back(Vec2{dest.x, origin.y});
    p.points.push_back(dest);
    p.points.push_back(Vec2{origin.x, dest.y});
    p.fill = color;
    p.border = color;
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!points || count <= 0) {
        log("DrawNode::drawPolygon: no points; ignored");
        return;
    }
    Prim& p = next(Prim::Kind::Polygon);
    p.points.assign(points, points + count);
    p.width = borderWidth;
    p.fill = fill;
    p.border = border;
}

}  // namespace eng
