/*
 * Keeps three ordered lists of nodes' work: per-frame updates, internal advances and one-shot
 * timers. Nodes store their own slot indices, timer chain head and timer count, so these fields
 * and the lists must change together. Removal only marks an entry dead, which keeps indices valid
 * until the pass ends and compaction rewrites them. A run call visits the entries present when it
 * began and skips those made in the frame it is given.
 */
#include "Scheduler.h"

#include "eng/Director.h"
#include "eng/Node.h"

namespace eng {

Scheduler* Scheduler::shared() {
    static Scheduler* s = new Scheduler();   // never destroyed: nodes may die during static destruction
    return s;
}

uint64_t Scheduler::currentFrame() { return Director::instance()->frameNumber(); }

// Closes the gaps in order and rewrites the index stored in each surviving node; `slot` says which
// of the two index fields belongs to this list. With A, a dead entry and C, C moves from 2 to 1
// and its node's field becomes 1.
void Scheduler::compactSlots(std::vector<Slot>& v, size_t& dead, int32_t Node::*slot) {
    if (dead == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].node) continue;
        v[out] = v[i];
        v[out].node->*slot = static_cast<int32_t>(out);
        ++out;
    }
    v.resize(out);
    dead = 0;
}

// ---- updates

void Scheduler::scheduleUpdate(Node* node) {
    if (node->m_updateSlot >= 0) return;
    node->m_updateSlot = static_cast<int32_t>(m_updates.size());
    m_updates.push_back(Slot{node, currentFrame()});
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (node->m_updateSlot < 0) return;
    // Nulling the entry instead of erasing it leaves other nodes' stored indices right and lets a
    // running pass go on by index.
    m_updates[static_cast<size_t>(node->m_updateSlot)].node = nullptr;
    node->m_updateSlot = -1;
    ++m_updatesDead;
}

void Scheduler::runUpdates(float dt, uint64_t frame) {
    // The length is fixed here, so entries appended by an update wait for a later pass.
    const size_t n = m_updates.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, because update() may schedule another node and reallocate the vector.
        const Slot s = m_updates[i];
        if (!s.node || s.frame == frame || !s.node->isRunning()) continue;
        // Holds the node through its own update, which may drop the last other reference to it.
        s.node->retain();
        s.node->update(dt);
        s.node->release();
    }
    compactSlots(m_updates, m_updatesDead, &Node::m_updateSlot);
}

// ---- internal advances

void Scheduler::addAdvance(Node* node) {
    if (node->m_advanceSlot >= 0) return;
    node->m_advanceSlot = static_cast<int32_t>(m_advances.size());
    m_advances.push_back(Slot{node, currentFrame()});
}

void Scheduler::removeAdvance(Node* node) {
    if (node->m_advanceSlot < 0) return;
    m_advances[static_cast<size_t>(node->m_advanceSlot)].node = nullptr;
    node->m_advanceSlot = -1;
    ++m_advancesDead;
}

void Scheduler::runAdvances(float dt, uint64_t frame) {
    // Same scheme as runUpdates: fixed length, copied slot, node retained over the call,
    // compaction last.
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

uint32_t Scheduler::keyId(const std::string& key) const {
    auto it = m_keyIds.find(key);
    return it == m_keyIds.end() ? kNoKey : it->second;
}

uint32_t Scheduler::internKey(const std::string& key) {
    const uint32_t known = keyId(key);
    if (known != kNoKey) return known;
    uint32_t id;
    if (!m_freeKeys.empty()) {
        // A number on the free list has no users, so its entry needs just a new name.
        id = m_freeKeys.back();
        m_freeKeys.pop_back();
        m_keys[id].name = key;
    } else {
        id = static_cast<uint32_t>(m_keys.size());
        m_keys.push_back(Key{key, 0});
    }
    m_keyIds.emplace(key, id);
    return id;
}

// Runs from compactTimers, when no dead timer still refers to a key number. At 1024 names nothing
// happens; at 1025 the unused ones go.
void Scheduler::dropUnusedKeys() {
    if (m_keyIds.size() <= kKeysKept) return;
    for (uint32_t id = 0; id < m_keys.size(); ++id) {
        Key& k = m_keys[id];
        // A cleared name marks a number already freed; pushing it again would let two keys share
        // one number.
        if (k.users > 0 || k.name.empty()) continue;
        m_keyIds.erase(k.name);
        k.name.clear();
        m_freeKeys.push_back(id);
    }
}

// Walks the node's chain from newest to oldest. Dead entries stay linked until compaction, hence
// the test of `live`.
long Scheduler::findTimer(const Node* node, uint32_t key) const {
    if (node->m_timerCount == 0 || key == kNoKey) return -1;
    for (long i = node->m_timerHead; i >= 0; i = m_timers[static_cast<size_t>(i)].nextOfNode) {
        const Timer& t = m_timers[static_cast<size_t>(i)];
        if (t.live && t.key == key) return i;
    }
    return -1;
}

// Expects a live timer: a second call would lower the key's and the node's counts twice. The node
// must still exist, as its count is written here.
void Scheduler::kill(Timer& t) {
    t.live = false;
    if (!m_inTimers) t.fn = nullptr;   // inside the pass the function may be the one running
    --m_keys[t.key].users;
    if (--t.node->m_timerCount == 0) t.node->m_timerHead = -1;
    ++m_timersDead;
}

void Scheduler::scheduleOnce(Node* node, std::function<void(float)> fn, double delay, const std::string& key) {
    const uint32_t id = internKey(key);
    // A node has at most one live timer per key. The key number survives this kill even with no
    // users left, since numbers are freed only at compaction.
    if (long i = findTimer(node, id); i >= 0) kill(m_timers[static_cast<size_t>(i)]);   // replaced, goes last
    const long at = static_cast<long>(m_timers.size());
    m_timers.push_back(Timer{node, id, node->m_timerHead, std::move(fn), delay, 0.0, currentFrame(), true});
    node->m_timerHead = static_cast<int32_t>(at);
    ++m_keys[id].users;
    ++node->m_timerCount;
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    const long i = findTimer(node, keyId(key));
    if (i >= 0) kill(m_timers[static_cast<size_t>(i)]);
}

void Scheduler::unscheduleAll(Node* node) {
    for (long i = node->m_timerCount > 0 ? node->m_timerHead : -1; i >= 0;) {
        Timer& t = m_timers[static_cast<size_t>(i)];
        i = t.nextOfNode;   // read first: the last kill clears the node's chain
        if (t.live) kill(t);
    }
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    return findTimer(node, keyId(key)) >= 0;
}

std::vector<std::string> Scheduler::keys(const Node* node) const {
    std::vector<std::string> out;
    if (node->m_timerCount == 0) return out;
    // Scans the whole list, not the chain, so names come out in scheduling order; the chain would
    // give them reversed.
    for (const auto& t : m_timers)
        if (t.live && t.node == node) out.push_back(m_keys[t.key].name);
    return out;
}

// Dead entries go (their nodes may be gone, so only live entries are looked at); the chains of the
// nodes that keep timers are built again in list order.
void Scheduler::compactTimers() {
    if (m_timersDead == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < m_timers.size(); ++i) {
        if (!m_timers[i].live) continue;
        // The test avoids moving an entry onto itself, which could lose its function.
        if (out != i) m_timers[out] = std::move(m_timers[i]);
        ++out;
    }
    m_timers.erase(m_timers.begin() + static_cast<long>(out), m_timers.end());
    m_timersDead = 0;
    // Heads are cleared first because the loop below links each timer to the head it finds. A node
    // with timers at 0 and 2 ends with head 2, then 0, then -1.
    for (Timer& t : m_timers) t.node->m_timerHead = -1;
    for (size_t i = 0; i < m_timers.size(); ++i) {
        Timer& t = m_timers[i];
        t.nextOfNode = t.node->m_timerHead;
        t.node->m_timerHead = static_cast<int32_t>(i);
    }
    dropUnusedKeys();
}

void Scheduler::runTimers(double dt, uint64_t frame) {
    m_inTimers = true;
    const size_t n = m_timers.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = m_timers[i];
        if (!t.live || t.frame == frame || !t.node->isRunning()) continue;
        // Time counts only while the node is running. With delay 0.5 and dt 0.25 the timer fires
        // on the second counted pass.
        t.sum += dt;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, yet
        // must fire a delay of 1.0.
        if (t.sum < t.delay - 1e-9) continue;
        // Fire and drop: the entry is dead before the call, so the function may schedule the same
        // key again (a new entry) or destroy its node.
        std::function<void(float)> fn = std::move(t.fn);
        Node* node = t.node;
        const float sum = static_cast<float>(t.sum);
        kill(t);
        node->retain();
        if (fn) fn(sum);
        node->release();
    }
    m_inTimers = false;
    compactTimers();
}

}  // namespace eng
