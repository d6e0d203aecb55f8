#include "eng/Input.h"

namespace eng {

Input* Input::shared() {
    static Input input;
    return &input;
}

void Input::queueTouch(ui::TouchPhase phase, int id, Vec2 design) {
    m_queue.push_back(Queued{false, phase, id, design, KeyCode::None, false});
}

void Input::queueKey(KeyCode code, bool pressed) {
    m_queue.push_back(Queued{true, ui::TouchPhase::Began, -1, Vec2{}, code, pressed});
}

void Input::deliverQueued() {
    // Dispatch to widgets and listeners comes with the widget layer; until then input is consumed.
    m_queue.clear();
}

void Input::discardQueued() { m_queue.clear(); }
void Input::dropClaims() {}
void Input::reset() { m_queue.clear(); }

}  // namespace eng
