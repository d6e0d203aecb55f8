/*
 * Every update hides the target, whatever value is passed; clones are fresh autoreleased objects.
 */
#include "eng/Hide.h"

#include "eng/Node.h"

namespace eng {

Hide* Hide::create() {
    auto* a = new Hide();
    a->autorelease();
    return a;
}

Action* Hide::clone() const { return create(); }

void Hide::update(double) { target()->setVisible(false); }

}  // namespace eng
