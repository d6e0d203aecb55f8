// Touch and keyboard input: the director delivers queued input in phase 1 of a frame.
// (Queue interface used by the director and the host; dispatch rules live in Input.cpp.)
#pragma once
#include <vector>

#include "eng/Types.h"

namespace eng {

enum class KeyCode { None, Back, Menu, Enter, Escape };

namespace ui {
enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };
}

class Input {
public:
    static Input* shared();

    // Queued from any main-thread caller (the host, tests); delivered in the next frame's phase 1.
    void queueTouch(ui::TouchPhase phase, int id, Vec2 design);
    void queueKey(KeyCode code, bool pressed);

    // Called by the director.
    void deliverQueued();   // phase 1: every queued event in arrival order
    void discardQueued();   // phase 1 during a fade: queued events are dropped
    void dropClaims();      // phase 0 on a scene change: claimed touches are forgotten
    void reset();           // teardown: queue, claims and listeners cleared

private:
    struct Queued {
        bool isKey;
        ui::TouchPhase phase;
        int id;
        Vec2 pos;
        KeyCode key;
        bool pressed;
    };
    std::vector<Queued> m_queue;
};

}  // namespace eng
