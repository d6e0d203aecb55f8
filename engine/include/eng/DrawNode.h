// A node that keeps the primitives drawn into it, in call order, instead of rasterising them.
// clear() empties the list; the primitives' storage is reused, so a node redrawn every frame
// allocates nothing once warm.
#pragma once
#include <vector>

#include "eng/Node.h"

namespace eng {

class DrawNode : public Node {
public:
    struct Prim {
        enum class Kind { Segment, SolidRect, Polygon } kind = Kind::Segment;
        std::vector<Vec2> points;   // segment: a, b; solid rect: its four corners from origin; polygon: as given
        float width = 0;            // segment: radius; polygon: border width
        Color4F fill;
        Color4F border;
    };

    static DrawNode* create(float lineWidth = 2);

    void clear();
    void drawSegment(const Vec2& a, const Vec2& b, float radius, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    const std::vector<Prim>& primitives() const { return m_prims; }
    float lineWidth() const { return m_lineWidth; }

    const char* drawKind() const override { return "drawNode"; }

protected:
    DrawNode() = default;

private:
    Prim& next(Prim::Kind kind);

    float m_lineWidth = 2;
    std::vector<Prim> m_prims;
    std::vector<Prim> m_spare;
};

}  // namespace eng
