// A touch listener bound to an owner node through Input::addTouchListener. It receives touches
// while its owner runs; a Began is offered only while the listener is enabled and its owner and
// the owner's ancestors are visible, and the listener claims the touch when onBegan returns true
// (an empty onBegan never claims). Moved, Ended and Cancelled of a claimed touch follow while the
// owner runs, whatever its visibility.
//
// Swallowing is on by default: a claiming listener stops the touch from reaching receivers below
// it. The flag is read again after every callback, so a callback may switch it mid-touch.
#pragma once
#include <functional>

#include "eng/Event.h"
#include "eng/Ref.h"
#include "eng/Touch.h"

namespace eng {

class TouchListener : public Ref {
public:
    ENG_CREATE(TouchListener)
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onBegan;
    std::function<void(Touch*, Event*)> onMoved;
    std::function<void(Touch*, Event*)> onEnded;
    std::function<void(Touch*, Event*)> onCancelled;

    void setSwallow(bool on) { m_swallow = on; }
    bool isSwallow() const { return m_swallow; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

protected:
    TouchListener() = default;

private:
    bool m_swallow = true;
    bool m_enabled = true;
};

}  // namespace eng
