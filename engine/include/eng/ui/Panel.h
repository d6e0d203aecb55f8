// A panel (layout) widget: a container. With clipping on, its rectangle also bounds the hit area
// of every widget below it. Clipping is off by default.
#pragma once
#include "eng/ui/Widget.h"

namespace eng::ui {

class Panel : public Widget {
public:
    ENG_CREATE(Panel)
    const char* drawKind() const override { return "panel"; }

    void setClipping(bool on) { m_clipping = on; }
    bool isClipping() const { return m_clipping; }
    bool clipsChildren() const override { return m_clipping; }

protected:
    Panel() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;

private:
    bool m_clipping = false;
};

}  // namespace eng::ui
