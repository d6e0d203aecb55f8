/*
 * Puts off releases until drain(), which gives one release for each time an object was added.
 * Objects queued while a drain runs go to the pending list and are released in a further pass of
 * the same drain.
 */
#include "eng/AutoreleasePool.h"

#include <algorithm>

#include <cstdlib>

#include "eng/Log.h"
#include "eng/Ref.h"

namespace eng {

AutoreleasePool* AutoreleasePool::shared() {
    static AutoreleasePool* pool = new AutoreleasePool();   // never destroyed: nodes may die during static destruction
    return pool;
}

void AutoreleasePool::add(Ref* ref) { m_pending.push_back(ref); }

bool AutoreleasePool::contains(const Ref* ref) const {
    return std::find(m_pending.begin(), m_pending.end(), ref) != m_pending.end() ||
           std::find(m_draining.begin(), m_draining.end(), ref) != m_draining.end();
}

void AutoreleasePool::drain() {
    // Releases may autorelease further objects (destructors building things); drain those too.
    while (!m_pending.empty()) {
        // The swap leaves m_pending empty, so an add() made from a destructor never grows the list
        // being walked.
        m_draining.swap(m_pending);
        for (size_t i = 0; i < m_draining.size(); ++i) {
            Ref* r = m_draining[i];
            // Cleared before the release, so contains() stops reporting this entry once its turn
            // has come.
            m_draining[i] = nullptr;
#ifndef NDEBUG
            if (!r->isAlive()) {
                log("autorelease pool: object %p was freed before the drain", static_cast<void*>(r));
                std::abort();
            }
#endif
            r->release();
        }
        m_draining.clear();
    }
}

}  // namespace eng
