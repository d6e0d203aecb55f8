/*
 * Keeps one list of singletons, built on demand, and deletes them oldest first, so a destructor
 * must not use a singleton registered before its own.
 */
#include "framework/G_SharedPool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "eng/Log.h"
#include "framework/G_SharedClass.h"

namespace Y_Arcade {

namespace {
G_SharedPool* g_pool = nullptr;

std::string typeName(const G_SharedClass& obj) {
    const char* raw = typeid(obj).name();
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied and then freed; on failure it
    // is null, which free accepts, and the raw name serves instead.
    char* dem = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = (status == 0 && dem) ? dem : raw;
    std::free(dem);
    return out;
}
}  // namespace

G_SharedPool* G_SharedPool::getShared() {
    if (!g_pool) g_pool = new G_SharedPool();
    return g_pool;
}

bool G_SharedPool::exists() { return g_pool != nullptr; }

void G_SharedPool::add(G_SharedClass* obj) {
    if (obj) m_objs.push_back(obj);
}

void G_SharedPool::releaseShared() {
    G_SharedPool* pool = getShared();
    // Index loop: a destructor that registers a new singleton appends to the same vector.
    for (size_t i = 0; i < pool->m_objs.size(); ++i) {
        G_SharedClass* obj = pool->m_objs[i];
        if (!obj) continue;
        // Cleared before the delete, so the list never points at an object being destroyed.
        pool->m_objs[i] = nullptr;
        eng::log("prepare free G_SharedClass %s", typeName(*obj).c_str());
        delete obj;
    }
    if (g_pool == pool) g_pool = nullptr;
    delete pool;
}

}  // namespace Y_Arcade
