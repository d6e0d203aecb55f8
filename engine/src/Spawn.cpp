#include "eng/Spawn.h"

#include <algorithm>

namespace eng {
namespace {
double maxOf(IntervalAction* const* v, size_t n) {
    double d = 0;
    for (size_t i = 0; i < n; ++i)
        if (IntervalAction* a = v[i]) d = std::max(d, a->duration());
    return d;
}
}  // namespace

Spawn::Spawn(IntervalAction* const* actions, size_t count) : IntervalAction(maxOf(actions, count)) {
    m_children.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        IntervalAction* a = actions[i];
        if (!a) continue;
        a->retain();
        m_children.push_back(a);
    }
}

Spawn::~Spawn() {
    for (auto* a : m_children) a->release();
}

Spawn* Spawn::create(std::initializer_list<IntervalAction*> actions) {
    auto* s = new Spawn(actions.begin(), actions.size());
    s->autorelease();
    return s;
}

Spawn* Spawn::create(const std::vector<IntervalAction*>& actions) {
    auto* s = new Spawn(actions.data(), actions.size());
    s->autorelease();
    return s;
}

Action* Spawn::clone() const {
    std::vector<IntervalAction*> copies;
    copies.reserve(m_children.size());
    for (auto* a : m_children) copies.push_back(static_cast<IntervalAction*>(a->clone()));
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    for (auto* c : m_children)
        if (c->target()) c->stop();
    IntervalAction::startWithTarget(target);
}

void Spawn::step(double dt) {
    if (m_done || !target()) return;
    Node* t = target();
    const unsigned run = runCount();
    if (m_first) {
        m_first = false;
        for (auto* c : m_children) c->startWithTarget(t);
    }
    m_elapsed += dt;
    bool all = true;
    for (auto* c : m_children) {
        if (!c->isDone()) {
            c->step(dt);
            if (!target() || runCount() != run) return;   // stopped (and maybe restarted) by a child
        }
        if (!c->isDone()) all = false;
    }
    if (all) m_done = true;
}

void Spawn::stop() {
    for (auto* c : m_children)
        if (c->target()) c->stop();
    IntervalAction::stop();
}

}  // namespace eng
