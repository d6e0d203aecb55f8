// Fresh copies of the non-widget node kinds a widget tree may hold (plain nodes, sprites, armatures
// by name, particle systems from their file), without properties or children: the widget clone
// copies those.
#pragma once

namespace eng {
class Node;
}

namespace eng::ui {

class NodeCloner {
public:
    // A new autoreleased node of the same kind with the kind's own state, or null for a kind that
    // cannot be copied.
    static Node* copyOf(Node* source);
};

}  // namespace eng::ui
