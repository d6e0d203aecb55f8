/*
 * A touch-enabled widget that flips its selected state on a completed release and reports it to a
 * listener.
 */
#include "eng/ui/CheckBox.h"

namespace eng::ui {

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CheckBox::onReleased(bool ended) {
    if (!ended) return;
    m_selected = !m_selected;
    if (m_selectListener) {
        // Calling a copy lets the listener replace or clear m_selectListener while it is running.
        auto fn = m_selectListener;
        fn(this, m_selected);
    }
}

Widget* CheckBox::createCloneInstance() { return CheckBox::create(); }

void CheckBox::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    if (auto* c = dynamic_cast<const CheckBox*>(from)) m_selected = c->m_selected;
}

}  // namespace eng::ui
