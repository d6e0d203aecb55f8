// Registry of the pooled singletons, in registration order. The pool owns every object in it:
// releaseShared() logs "prepare free G_SharedClass %s" for each, deletes it, then frees the pool.
// The name in that line is the demangled run-time type name (e.g. "Y_Arcade::G_GameRun").
// Main thread only.
#pragma once
#include "framework/Export.h"
#include <vector>

namespace Y_Arcade {

class G_SharedClass;

class TAZZLE_EXPORT G_SharedPool {
public:
    static G_SharedPool* getShared();   // created empty on first use
    static void releaseShared();        // frees every pooled object, then the pool

    void add(G_SharedClass* obj);       // null is ignored; no duplicate check

    // Number of registered entries (freed entries included until the pool goes).
    int count() const { return static_cast<int>(m_objs.size()); }
    // True while a pool exists (it is created lazily and destroyed by releaseShared()).
    static bool exists();

private:
    G_SharedPool() = default;
    ~G_SharedPool() = default;

    std::vector<G_SharedClass*> m_objs;
};

}  // namespace Y_Arcade
