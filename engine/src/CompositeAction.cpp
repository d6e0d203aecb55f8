/*
 * Owns an ordered list of child actions, retaining each on construction and releasing it on
 * destruction.
 */
#include "eng/CompositeAction.h"

namespace eng {

CompositeAction::CompositeAction(IntervalAction* const* actions, size_t count, double duration)
    : IntervalAction(duration) {
    m_children.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        IntervalAction* a = actions[i];
        // Null entries are skipped, so m_children may hold fewer than count actions.
        if (!a) continue;
        a->retain();
        m_children.push_back(a);
    }
}

CompositeAction::~CompositeAction() {
    for (auto* a : m_children) a->release();
}

// No retain is taken on the copies; the constructor takes one when they are handed to a new
// composite.
std::vector<IntervalAction*> CompositeAction::clonedChildren() const {
    std::vector<IntervalAction*> copies;
    copies.reserve(m_children.size());
    for (auto* a : m_children) copies.push_back(static_cast<IntervalAction*>(a->clone()));
    return copies;
}

}  // namespace eng
