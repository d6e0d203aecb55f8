// The action interface. Actions run through Node::runAction and are stepped by the director in
// phase 3 of each frame, over all nodes in start order.
//
// Entry rule: runAction calls startWithTarget(node) at once and registers the action; it is first
// stepped in the frame after the one it was started in (started between frames N and N+1: first
// step in N+1). It is stepped only while its target is running (on the running scene).
//
// Timing rule: every step gets the frame's dt (0.02 s from the host); an action adds it to its own
// elapsed time, the first step included. After each step the director asks isDone(); a done
// action is stopped (stop()) and dropped.
//
// stop() is called once when the action ends for any reason: done, Node::stopAction(s), cleanup
// of the target, the target's destructor (then the target must not be used any more). After
// stop() target() is null and the action does no further work; composite actions check target()
// and runCount() after each child and return when the action was stopped or started again. A
// stopped action may be run again; it then starts over (from the next frame, also when a child's
// callback restarts it). The director retains target and action for the length of each step, so
// step() may remove the target, stop itself or start other actions (they first act in the next
// frame).
//
// An action runs on one target at a time; use clone() for a second one. Overrides of
// startWithTarget() and stop() call the base.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

#include "eng/ActionPool.h"
#include "eng/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    virtual void step(double dt) = 0;
    virtual void stop();
    virtual bool isDone() const = 0;
    virtual Action* clone() const = 0;   // a fresh, not started, autoreleased copy

    Node* target() const { return m_target; }
    // How often the action was started; a composite compares it around a child's step to notice
    // that the child's callback stopped and restarted it.
    unsigned runCount() const { return m_runs; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Every action lives in recycled memory (see ActionPool.h).
    static void* operator new(std::size_t size) { return ActionPool::take(size); }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
        try {
            return ActionPool::take(size);
        } catch (...) {
            return nullptr;
        }
    }
    static void operator delete(void* p) noexcept { ActionPool::give(p); }
    static void operator delete(void* p, const std::nothrow_t&) noexcept { ActionPool::give(p); }

protected:
    Action() = default;

private:
    friend class ActionManager;
    Node* m_target = nullptr;
    int m_tag = -1;
    long m_slot = -1;          // position in the director's action list while registered
    unsigned m_runs = 0;
};

}  // namespace eng
