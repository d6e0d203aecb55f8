// The update, internal-advance and timer lists behind Node's scheduling interface.
// Entries are kept in order in plain vectors; removal marks an entry dead and the list is
// compacted after its pass, so a steady frame does not allocate and callees may unschedule or
// destroy anything while a pass runs. Each entry records the frame it was made in; a pass skips
// entries of its own frame.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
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
        std::string key;
        std::function<void(float)> fn;
        double delay;
        double sum;
        uint64_t frame;
        bool live;
    };
    static uint64_t currentFrame();
    void compactSlots(std::vector<Slot>& v, size_t& dead, long Node::*slot);
    void compactTimers();
    long findTimer(const Node* node, const std::string& key) const;

    std::vector<Slot> m_updates;
    size_t m_updatesDead = 0;
    std::vector<Slot> m_advances;
    size_t m_advancesDead = 0;
    std::vector<Timer> m_timers;
    size_t m_timersDead = 0;
    bool m_inTimers = false;
};

}  // namespace eng
