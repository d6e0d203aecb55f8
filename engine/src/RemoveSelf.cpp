/*
 * An action that takes its target out of its parent on update, whatever the progress value.
 */
#include "eng/RemoveSelf.h"

#include "eng/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create() {
    auto* a = new RemoveSelf();
    a->autorelease();
    return a;
}

Action* RemoveSelf::clone() const { return create(); }

void RemoveSelf::update(double) {
    if (Node* t = target()) t->removeFromParent();
}

}  // namespace eng
