/*
 * Counts references: release() deletes the object when the count reaches zero, so it must live on
 * the heap and not be touched after that.
 */
#include "eng/Ref.h"

#include <cstdlib>

#include "eng/AutoreleasePool.h"
#include "eng/Log.h"

namespace eng {

Ref::Ref() = default;

Ref::~Ref() { m_magic = 0; }

void Ref::retain() { ++m_refs; }

void Ref::release() {
#ifndef NDEBUG
    if (m_refs <= 0) {
        log("Ref %p released below zero", static_cast<void*>(this));
        std::abort();
    }
#endif
    if (--m_refs == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared()->add(this);
    return this;
}

}  // namespace eng
