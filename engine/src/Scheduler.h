// The update, internal-advance and timer lists behind Node's scheduling interface.
// Entries are kept in order in plain vectors; removal marks an entry dead and the list is
// compacted after its pass, so a steady frame does not allocate and callees may unschedule or
// destroy anything while a pass runs. Each entry records the frame it was made in; a pass skips
// entries of its own frame.
//
// Timer keys are kept once in a table (a key is a number from then on), so scheduling a timer
// copies no string, and each node's timers are chained, so a lookup looks at that node's timers
// only. Keys no timer uses are dropped from the table once it holds many.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    static Scheduler* shared();

    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    void runUpdates(float dt, uint64_t frame);

    void addAdvance(Node* node);
    void removeAdvance(Node* node);
    void runAdvances(float dt, uint64_t frame);

    void scheduleOnce(Node* node, std::function<void(float)> fn, double delay, const std::string& key);
    void unschedule(Node* node, const std::string& key);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, const std::string& key) const;
    std::vector<std::string> keys(const Node* node) const;
    void runTimers(double dt, uint64_t frame);

    size_t updateCount() const { return m_updates.size() - m_updatesDead; }
    size_t advanceCount() const { return m_advances.size() - m_advancesDead; }
    size_t timerCount() const { return m_timers.size() - m_timersDead; }

private:
    struct Slot {
        Node* node;
        uint64_t frame;
    };
    struct Timer {
        Node* node;
        uint32_t key;      // in m_keys
        long nextOfNode;   // the node's previous timer in m_timers, -1 at the end of the chain
        std::function<void(float)> fn;
        double delay;
        double sum;
        uint64_t frame;
        bool live;
    };
    struct Key {
        std::string name;
        size_t users = 0;   // live timers of this key
    };
    static constexpr uint32_t kNoKey = UINT32_MAX;
    static constexpr size_t kKeysKept = 1024;   // above this, unused keys are dropped at compaction
    static uint64_t currentFrame();
    void compactSlots(std::vector<Slot>& v, size_t& dead, int32_t Node::*slot);
    void compactTimers();
    long findTimer(const Node* node, uint32_t key) const;
    uint32_t keyId(const std::string& key) const;   // kNoKey when no timer ever had it
    uint32_t internKey(const std::string& key);
    void kill(Timer& t);                             // marks a live timer dead
    void dropUnusedKeys();

    std::vector<Slot> m_updates;
    size_t m_updatesDead = 0;
    std::vector<Slot> m_advances;
    size_t m_advancesDead = 0;
    std::vector<Timer> m_timers;
    size_t m_timersDead = 0;
    std::vector<Key> m_keys;
    std::unordered_map<std::string, uint32_t> m_keyIds;
    std::vector<uint32_t> m_freeKeys;
    bool m_inTimers = false;
};

}  // namespace eng
