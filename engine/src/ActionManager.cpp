/*
 * Steps the registered actions in start order. Each action's m_slot holds its index in m_entries,
 * so remove finds the entry without a search and only blanks it. compact later closes the gaps and
 * rewrites the slots, which has to wait while runActions is walking the list by index.
 */
#include "ActionManager.h"

#include <algorithm>

#include "eng/Action.h"
#include "eng/Director.h"
#include "eng/Node.h"

namespace eng {

ActionManager* ActionManager::shared() {
    static ActionManager* m = new ActionManager();   // never destroyed: nodes may die during static destruction
    return m;
}

void ActionManager::add(Node* target, Action* action) {
    action->retain();
    action->m_slot = static_cast<long>(m_entries.size());
    m_entries.push_back(Entry{target, action, Director::instance()->frameNumber()});
}

void ActionManager::remove(Action* action) {
    if (!action || action->m_slot < 0) return;
    Entry& e = m_entries[static_cast<size_t>(action->m_slot)];
    Node* target = e.target;
    e.action = nullptr;
    e.target = nullptr;
    action->m_slot = -1;
    ++m_dead;
    auto& list = target->m_actions;
    auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end()) list.erase(it);
    action->stop();
    action->release();
    if (!m_inPass && m_dead > 64 && m_dead * 2 > m_entries.size()) compact();
}

void ActionManager::runActions(double dt, uint64_t frame) {
    m_inPass = true;
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, because step may add actions and so reallocate the vector. Entries added during
        // the pass lie beyond n, and entries stamped with this frame are skipped.
        const Entry e = m_entries[i];
        if (!e.action || e.frame == frame || !e.target->isRunning()) continue;
        Action* a = e.action;
        Node* t = e.target;
        // Both references keep the pair alive while step runs, even if it stops the action or
        // drops the target.
        t->retain();
        a->retain();
        a->step(dt);
        // Still the same registration (not stopped, maybe restarted elsewhere) and finished: drop it.
        if (a->m_slot == static_cast<long>(i) && a->isDone()) remove(a);
        a->release();
        t->release();
    }
    m_inPass = false;
    compact();
}

void ActionManager::compact() {
    if (m_dead == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].action) continue;
        m_entries[out] = m_entries[i];
        m_entries[out].action->m_slot = static_cast<long>(out);
        ++out;
    }
    m_entries.resize(out);
    m_dead = 0;
}

}  // namespace eng
