/*
 * Makes the target visible on each update, ignoring the argument; clones carry no state.
 */
#include "eng/Show.h"

#include "eng/Node.h"

namespace eng {

Show* Show::create() {
    auto* a = new Show();
    a->autorelease();
    return a;
}

Action* Show::clone() const { return create(); }

void Show::update(double) { target()->setVisible(true); }

}  // namespace eng
