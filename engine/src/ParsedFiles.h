// What a reader builds from a resource file (a parsed document, a descriptor's data), kept after
// the first read of that file and shared by every later load, keyed by the file's full path.
// Resource files do not change while the app runs, so nothing is compared on use; a reader keeps
// only what it read from a resource file (Files::isResource) and reads anything else afresh.
// Files::purge() empties every instance (for tests that rewrite a resource in place).
//
//     auto& kept = ParsedFiles<SkeletonData>::shared();
//     if (auto sk = kept.find(path)) return sk;
//     ... parse ...; if (Files::shared()->isResource(path)) kept.keep(path, sk);
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "eng/Files.h"

namespace eng {

template <class T>
class ParsedFiles {
public:
    static ParsedFiles& shared() {
        static ParsedFiles* kept = [] {
            Files::addPurgeHook(&purge);
            return new ParsedFiles();   // never destroyed, like the other registries
        }();
        return *kept;
    }

    std::shared_ptr<const T> find(const std::string& path) const {
        auto it = m_kept.find(path);
        return it == m_kept.end() ? nullptr : it->second;
    }
    void keep(const std::string& path, std::shared_ptr<const T> value) {
        if (!path.empty() && value) m_kept[path] = std::move(value);
    }
    void clear() { m_kept.clear(); }
    size_t size() const { return m_kept.size(); }

private:
    static void purge() { shared().clear(); }
    std::unordered_map<std::string, std::shared_ptr<const T>> m_kept;
};

}  // namespace eng
