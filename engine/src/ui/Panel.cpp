/*
 * Supports cloning of panels: the clone gets the common widget properties, then the clipping flag.
 */
#include "eng/ui/Panel.h"

namespace eng::ui {

Widget* Panel::createCloneInstance() { return Panel::create(); }

void Panel::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    if (auto* p = dynamic_cast<const Panel*>(from)) m_clipping = p->m_clipping;
}

}  // namespace eng::ui
