// One finger on the screen, in design points. A touch lives from its Began to its Ended or
// Cancelled; the same object is passed to every phase of it.
#pragma once
#include "eng/Types.h"

namespace eng {

namespace ui {
enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };
}

class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 start) : m_id(id), m_start(start), m_prev(start), m_cur(start) {}

    int id() const { return m_id; }
    Vec2 location() const { return m_cur; }
    Vec2 startLocation() const { return m_start; }
    Vec2 previousLocation() const { return m_prev; }

    void moveTo(Vec2 p) {   // the previous location becomes the current one before the move
        m_prev = m_cur;
        m_cur = p;
    }

private:
    int m_id = -1;
    Vec2 m_start, m_prev, m_cur;
};

}  // namespace eng
