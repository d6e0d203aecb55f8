// One entry of the draw list that the visit pass records: the node, its kind ("node", "sprite",
// ... as given by Node::drawKind()), its world transform and its displayed opacity. Pointers stay
// valid until the tree changes.
#pragma once
#include <cstdint>

#include "eng/Types.h"

namespace eng {

class Node;

struct DrawRecord {
    const Node* node;
    const char* kind;
    Affine world;
    uint8_t opacity;
};

}  // namespace eng
