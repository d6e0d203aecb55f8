// Recycled memory for actions and their child lists. Games start and drop actions all the time;
// the blocks of finished ones are kept in free lists by size (16-byte steps up to 512 bytes) and
// handed out again, so a steady game starts actions without touching the heap. Larger requests
// go to the heap directly. Each free list keeps at most kKeepPerSize blocks; more go back to the
// heap, and all of them at a reset (the end of a run). Builds with AddressSanitizer use the heap for every block, so freed actions stay
// poisoned. Main thread only, like the actions.
#pragma once
#include <cstddef>
#include <new>

namespace eng {

class ActionPool {
public:
    static void* take(std::size_t size);    // never null (throws std::bad_alloc like new)
    static void give(void* block) noexcept;  // a block from take(), or null
    static void trim() noexcept;             // the kept blocks go back to the heap (at every reset)

    static constexpr std::size_t kKeepPerSize = 1024;

    // Allocator for the containers inside actions (a sequence's children).
    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) {}
        T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
        void deallocate(T* p, std::size_t) noexcept { give(p); }
        template <class U>
        bool operator==(const Allocator<U>&) const { return true; }
        template <class U>
        bool operator!=(const Allocator<U>&) const { return false; }
    };
};

}  // namespace eng
