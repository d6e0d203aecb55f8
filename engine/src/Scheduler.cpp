#include "Scheduler.h"

#include "eng/Director.h"
#include "eng/Node.h"

namespace eng {

Scheduler* Scheduler::shared() {
    static Scheduler* s = new Scheduler();   // never destroyed: nodes may die during static destruction
    return s;
}

uint64_t Scheduler::currentFrame() { return Director::instance()->frameNumber(); }

void Scheduler::compactSlots(std::vector<Slot>& v, size_t& dead, long Node::*slot) {
    if (dead == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].node) continue;
        v[out] = v[i];
        v[out].node->*slot = static_cast<long>(out);
        ++out;
    }
    v.resize(out);
    dead = 0;
}

// ---- updates

void Scheduler::scheduleUpdate(Node* node) {
    if (node->m_updateSlot >= 0) return;
    node->m_updateSlot = static_cast<long>(m_updates.size());
    m_updates.push_back(Slot{node, currentFrame()});
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (node->m_updateSlot < 0) return;
    m_updates[static_cast<size_t>(node->m_updateSlot)].node = nullptr;
    node->m_updateSlot = -1;
    ++m_updatesDead;
}

void Scheduler::runUpdates(float dt, uint64_t frame) {
    const size_t n = m_updates.size();
    for (size_t i = 0; i < n; ++i) {
        const Slot s = m_updates[i];
        if (!s.node || s.frame == frame || !s.node->isRunning()) continue;
        s.node->retain();
        s.node->update(dt);
        s.node->release();
    }
    compactSlots(m_updates, m_updatesDead, &Node::m_updateSlot);
}

// ---- internal advances

void Scheduler::addAdvance(Node* node) {
    if (node->m_advanceSlot >= 0) return;
    node->m_advanceSlot = static_cast<long>(m_advances.size());
    m_advances.push_back(Slot{node, currentFrame()});
}

void Scheduler::removeAdvance(Node* node) {
    if (node->m_advanceSlot < 0) return;
    m_advances[static_cast<size_t>(node->m_advanceSlot)].node = nullptr;
    node->m_advanceSlot = -1;
    ++m_advancesDead;
}

void Scheduler::runAdvances(float dt, uint64_t frame) {
    const size_t n = m_advances.size();
    for (size_t i = 0; i < n; ++i) {
        const Slot s = m_advances[i];
        if (!s.node || s.frame == frame || !s.node->isRunning()) continue;
        s.node->retain();
        s.node->advance(dt);
        s.node->release();
    }
    compactSlots(m_advances, m_advancesDead, &Node::m_advanceSlot);
}

// ---- timers

long Scheduler::findTimer(const Node* node, const std::string& key) const {
    if (node->m_timerCount == 0) return -1;
    for (size_t i = 0; i < m_timers.size(); ++i)
        if (m_timers[i].live && m_timers[i].node == node && m_timers[i].key == key) return static_cast<long>(i);
    return -1;
}

void Scheduler::scheduleOnce(Node* node, std::function<void(float)> fn, double delay, const std::string& key) {
    unschedule(node, key);   // a pending timer of the key is replaced and goes last
    m_timers.push_back(Timer{node, key, std::move(fn), delay, 0.0, currentFrame(), true});
    ++node->m_timerCount;
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    long i = findTimer(node, key);
    if (i < 0) return;
    Timer& t = m_timers[static_cast<size_t>(i)];
    t.live = false;
    if (!m_inTimers) t.fn = nullptr;   // inside the pass the function may be the one running
    --node->m_timerCount;
    ++m_timersDead;
}

void Scheduler::unscheduleAll(Node* node) {
    if (node->m_timerCount == 0) return;
    for (auto& t : m_timers) {
        if (!t.live || t.node != node) continue;
        t.live = false;
        if (!m_inTimers) t.fn = nullptr;
        --node->m_timerCount;
        ++m_timersDead;
    }
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const { return findTimer(node, key) >= 0; }

std::vector<std::string> Scheduler::keys(const Node* node) const {
    std::vector<std::string> out;
    if (node->m_timerCount == 0) return out;
    for (const auto& t : m_timers)
        if (t.live && t.node == node) out.push_back(t.key);
    return out;
}

void Scheduler::compactTimers() {
    if (m_timersDead == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < m_timers.size(); ++i) {
        if (!m_timers[i].live) continue;
        if (out != i) m_timers[out] = std::move(m_timers[i]);
        ++out;
    }
    m_timers.erase(m_timers.begin() + static_cast<long>(out), m_timers.end());
    m_timersDead = 0;
}

void Scheduler::runTimers(double dt, uint64_t frame) {
    m_inTimers = true;
    const size_t n = m_timers.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = m_timers[i];
        if (!t.live || t.frame == frame || !t.node->isRunning()) continue;
        t.sum += dt;
        if (t.sum < t.delay - 1e-9) continue;
        // Fire and drop: the entry is dead before the call, so the function may schedule the same
        // key again (a new entry) or destroy its node.
        std::function<void(float)> fn = std::move(t.fn);
        Node* node = t.node;
        const float sum = static_cast<float>(t.sum);
        t.live = false;
        --node->m_timerCount;
        ++m_timersDead;
        node->retain();
        if (fn) fn(sum);
        node->release();
    }
    m_inTimers = false;
    compactTimers();
}

}  // namespace eng
