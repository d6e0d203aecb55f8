// The list of running actions in start order (phase 3). Each entry holds one reference to its
// action; the target is not retained (its destructor stops its actions). Removal marks the entry
// dead; the list is compacted after the pass.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager* shared();

    void add(Node* target, Action* action);
    void remove(Action* action);   // unregisters, stops and releases; no-op when not registered
    void runActions(double dt, uint64_t frame);
    size_t count() const { return m_entries.size() - m_dead; }

private:
    struct Entry {
        Node* target;
        Action* action;
        uint64_t frame;
    };
    void compact();
    std::vector<Entry> m_entries;
    size_t m_dead = 0;
    bool m_inPass = false;
};

}  // namespace eng
