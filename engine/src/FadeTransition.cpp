/*
 * Pairs a retained next scene with a fade's duration and colour; the director stacks the next
 * scene, not this wrapper. A null scene or failed init() gives null.
 */
#include "eng/FadeTransition.h"

#include "eng/Log.h"

namespace eng {

FadeTransition* FadeTransition::create(double seconds, Scene* next, const Color3B& color) {
    if (!next) {
        log("FadeTransition::create: null scene");
        return nullptr;
    }
    auto* f = new (std::nothrow) FadeTransition();
    if (!f || !f->init()) {
        delete f;
        return nullptr;
    }
    f->m_duration = seconds;
    f->m_next = next;
    next->retain();
    f->m_fadeColor = color;
    f->autorelease();
    return f;
}

FadeTransition::~FadeTransition() {
    // The check covers an object that create() deletes before m_next is set.
    if (m_next) m_next->release();
}

}  // namespace eng
