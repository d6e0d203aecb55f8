// A key listener bound to an owner node through Input::addKeyListener; it receives every key
// while its owner runs. Keys are never swallowed.
#pragma once
#include <functional>

#include "eng/Event.h"
#include "eng/Ref.h"

namespace eng {

class KeyListener : public Ref {
public:
    ENG_CREATE(KeyListener)
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onPressed;
    std::function<void(KeyCode, Event*)> onReleased;

protected:
    KeyListener() = default;
};

}  // namespace eng
