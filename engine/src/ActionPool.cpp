/*
 * Recycles small memory blocks through one free list per 16-byte size class. take pops a block or
 * allocates one with a header in front that stores its class; give reads that header to choose
 * between the matching list and the heap. trim empties the lists and is also hooked to every reset
 * level.
 */
#include "eng/ActionPool.h"

#include <cstdint>

#include "eng/Reset.h"

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer each block goes back to the heap, so that use after free is still
// detected.
#define ENG_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_POOL_USES_HEAP 1
#endif
#endif

namespace eng {
namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kSizes = 32;                  // 16 ... 512 bytes
constexpr std::size_t kHeader = 16;                 // keeps the block 16-byte aligned
constexpr std::uint32_t kHeapBlock = 0xFFFFFFFFu;   // a large block, straight from the heap

struct FreeBlock {
    FreeBlock* next;
};

// Plain arrays: nothing to destroy, usable while static objects go away.
FreeBlock* g_free[kSizes];
std::size_t g_freeCount[kSizes];

std::uint32_t& sizeClassOf(void* raw) { return *static_cast<std::uint32_t*>(raw); }

void trimAtReset(ResetLevel) { ActionPool::trim(); }
const bool g_trimHook = addResetHook(&trimAtReset);

}  // namespace

void* ActionPool::take(std::size_t size) {
    // Rounds up to a class: 20 bytes give (20 - 1) / 16 = 1, a 32-byte block; 512 gives 31, the
    // last class; 513 gives 32 and is not pooled.
    const std::size_t cls = size == 0 ? 0 : (size - 1) / kStep;
#ifndef ENG_POOL_USES_HEAP
    if (cls < kSizes && g_free[cls]) {
        FreeBlock* b = g_free[cls];
        g_free[cls] = b->next;
        --g_freeCount[cls];
        return b;
    }
#endif
    const bool pooled = cls < kSizes;
    void* raw = ::operator new(kHeader + (pooled ? (cls + 1) * kStep : size));
    sizeClassOf(raw) = pooled ? static_cast<std::uint32_t>(cls) : kHeapBlock;
    return static_cast<char*>(raw) + kHeader;
}

void ActionPool::give(void* block) noexcept {
    if (!block) return;
    void* raw = static_cast<char*>(block) - kHeader;
    const std::uint32_t cls = sizeClassOf(raw);
#ifndef ENG_POOL_USES_HEAP
    if (cls != kHeapBlock && g_freeCount[cls] < kKeepPerSize) {
        auto* b = static_cast<FreeBlock*>(block);
        // The link overwrites the caller's bytes, not the header, so the class is still valid when
        // take reuses the block.
        b->next = g_free[cls];
        g_free[cls] = b;
        ++g_freeCount[cls];
        return;
    }
#else
    (void)cls;
#endif
    ::operator delete(raw);
}

void ActionPool::trim() noexcept {
    (void)g_trimHook;
    for (std::size_t cls = 0; cls < kSizes; ++cls) {
        while (FreeBlock* b = g_free[cls]) {
            g_free[cls] = b->next;
            ::operator delete(static_cast<char*>(static_cast<void*>(b)) - kHeader);
        }
        g_freeCount[cls] = 0;
    }
}

}  // namespace eng
