// The (headless) GL view: a name, a frame size in screen pixels and the design resolution.
// ExactFit is the only policy: sx = frame width / design width, sy = frame height / design height,
// and a screen point (x, y), origin bottom-left, maps to the design point (x / sx, y / sy).
// The frame is 1024 x 576 unless the host sets another. The context attributes the application
// asks for are recorded process-wide.
#pragma once
#include <string>

#include "eng/Ref.h"
#include "eng/Types.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

struct ContextAttrs {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, multisampling = 0;
    bool operator==(const ContextAttrs& o) const {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha && depth == o.depth &&
               stencil == o.stencil && multisampling == o.multisampling;
    }
};

class View : public Ref {
public:
    static View* create(const std::string& name);
    static void setContextAttrs(const ContextAttrs& attrs);
    static ContextAttrs contextAttrs();

    const std::string& name() const { return m_name; }
    void setFrameSize(float width, float height);
    Size frameSize() const { return m_frame; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size designSize() const { return m_design; }
    ResolutionPolicy policy() const { return m_policy; }
    Vec2 screenToDesign(const Vec2& screen) const;
    Vec2 designToScreen(const Vec2& design) const;

private:
    explicit View(const std::string& name) : m_name(name) {}
    std::string m_name;
    Size m_frame{1024, 576};
    Size m_design{1024, 576};
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
};

}  // namespace eng
