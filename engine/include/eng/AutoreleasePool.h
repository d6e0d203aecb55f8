// The per-frame autorelease pool: every autorelease() adds one entry; drain() (phase 6 of a frame)
// releases once per entry, in the order they were added. Objects autoreleased while draining are
// drained in the same call. The buffers keep their capacity, so a steady frame does not allocate.
#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* shared();

    void add(Ref* ref);
    void drain();
    size_t size() const { return m_pending.size(); }
    bool contains(const Ref* ref) const;

private:
    std::vector<Ref*> m_pending;
    std::vector<Ref*> m_draining;
};

}  // namespace eng
