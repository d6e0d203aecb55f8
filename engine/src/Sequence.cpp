#include "eng/Sequence.h"

namespace eng {
namespace {
double sumOf(IntervalAction* const* v, size_t n) {
    double d = 0;
    for (size_t i = 0; i < n; ++i)
        if (IntervalAction* a = v[i]) d += a->duration() > 0 ? a->duration() : 0;
    return d;
}
}  // namespace

Sequence::Sequence(IntervalAction* const* actions, size_t count) : IntervalAction(sumOf(actions, count)) {
    m_children.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        IntervalAction* a = actions[i];
        if (!a) continue;
        a->retain();
        m_children.push_back(a);
    }
}

Sequence::~Sequence() {
    for (auto* a : m_children) a->release();
}

Sequence* Sequence::create(std::initializer_list<IntervalAction*> actions) {
    auto* s = new Sequence(actions.begin(), actions.size());
    s->autorelease();
    return s;
}

Sequence* Sequence::create(const std::vector<IntervalAction*>& actions) {
    auto* s = new Sequence(actions.data(), actions.size());
    s->autorelease();
    return s;
}

Action* Sequence::clone() const {
    std::vector<IntervalAction*> copies;
    copies.reserve(m_children.size());
    for (auto* a : m_children) copies.push_back(static_cast<IntervalAction*>(a->clone()));
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    if (m_childStarted && m_index < m_children.size() && m_children[m_index]->target()) m_children[m_index]->stop();
    IntervalAction::startWithTarget(target);
    m_index = 0;
    m_childStarted = false;
    m_overshoot = 0;
}

void Sequence::step(double dt) {
    if (m_done || !target()) return;
    m_first = false;
    m_elapsed += dt;
    if (m_children.empty()) {
        m_done = true;
        m_overshoot = dt;
        return;
    }
    double remaining = dt;
    Node* t = target();
    const unsigned run = runCount();
    for (;;) {
        IntervalAction* c = m_children[m_index];
        if (!m_childStarted) {
            c->startWithTarget(t);
            m_childStarted = true;
        }
        c->step(remaining);
        if (!target() || runCount() != run) return;   // stopped (and maybe restarted) by its own child
        if (!c->isDone()) return;
        remaining = c->overshoot();
        c->stop();
        m_childStarted = false;
        if (++m_index >= m_children.size()) {
            m_done = true;
            m_overshoot = remaining;
            return;
        }
    }
}

void Sequence::stop() {
    if (m_childStarted && m_index < m_children.size()) {
        m_childStarted = false;
        if (m_children[m_index]->target()) m_children[m_index]->stop();
    }
    IntervalAction::stop();
}

}  // namespace eng
