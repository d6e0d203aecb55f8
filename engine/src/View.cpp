/*
 * Holds the frame size and the design resolution and converts points between the two, scaling each
 * axis on its own. The context attributes are shared by the whole program and not kept per view.
 */
#include "eng/View.h"

namespace eng {
namespace {
ContextAttrs g_attrs;
}

View* View::create(const std::string& name) {
    auto* v = new View(name);
    v->autorelease();
    return v;
}

void View::setContextAttrs(const ContextAttrs& attrs) { g_attrs = attrs; }
ContextAttrs View::contextAttrs() { return g_attrs; }

void View::setFrameSize(float width, float height) { m_frame = Size{width, height}; }

void View::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    m_design = Size{width, height};
    m_policy = policy;
}

Vec2 View::screenToDesign(const Vec2& screen) const {
    // A frame 960 wide over a design 480 wide gives 2, so screen x 100 is design x 50. A design
    // side of zero, as before it is set, counts as scale 1.
    const float sx = m_design.width > 0 ? m_frame.width / m_design.width : 1;
    const float sy = m_design.height > 0 ? m_frame.height / m_design.height : 1;
    return Vec2{sx != 0 ? screen.x / sx : 0, sy != 0 ? screen.y / sy : 0};
}

Vec2 View::designToScreen(const Vec2& design) const {
    const float sx = m_design.width > 0 ? m_frame.width / m_design.width : 1;
    const float sy = m_design.height > 0 ? m_frame.height / m_design.height : 1;
    return Vec2{design.x * sx, design.y * sy};
}

}  // namespace eng
