// Reference counting of engine objects.
//
// - A Ref starts with count 1 (the creator's reference). release() to 0 deletes at once;
//   autorelease() defers one release to the end of the current frame (the pool drain of the
//   director), or to the next drain when called between frames.
// - `create` functions (ENG_CREATE) return autoreleased objects: unowned ones die at the drain,
//   owners retain them (addChild, runAction, RefMap, caches).
// - Main thread only. Debug builds abort on a release below zero and on draining a freed object.
#pragma once
#include <new>

namespace eng {

class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    int refCount() const { return m_refs; }
    bool isAlive() const { return m_magic == kAliveMagic; }   // debug aid for the pool drain

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

protected:
    Ref();
    virtual ~Ref();

private:
    static constexpr unsigned kAliveMagic = 0x5EF0C0DEu;
    int m_refs = 1;
    unsigned m_magic = kAliveMagic;
};

}  // namespace eng

// Standard factory: new + init(), autoreleased; null (and nothing leaked) when init fails.
#define ENG_CREATE(T)                                 \
    static T* create() {                              \
        T* p = new (std::nothrow) T();                \
        if (p && p->init()) {                         \
            p->autorelease();                         \
            return p;                                 \
        }                                             \
        delete p;                                     \
        return nullptr;                               \
    }
