/*
 * Binds an action to its target and counts its starts.
 */
#include "eng/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    m_target = target;
    ++m_runs;
}
void Action::stop() { m_target = nullptr; }

}  // namespace eng
