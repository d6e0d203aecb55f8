/*
 * Holds one parsed document with its path and source text, and hands it out only while both match.
 * Pins block replacing and clearing alike.
 */
#include "SceneDocCache.h"

#include "eng/Reset.h"

namespace eng {

namespace {
void resetCache(ResetLevel) { SceneDocCache::shared().clear(); }
}  // namespace

SceneDocCache& SceneDocCache::shared() {
    static SceneDocCache* cache = [] {
        addResetHook(&resetCache);
        return new SceneDocCache();   // never destroyed, like the other registries
    }();
    return *cache;
}

const rapidjson::Document* SceneDocCache::find(const std::string& path, const std::string& text) const {
    if (!m_doc || path.empty() || path != m_path || text != m_text) return nullptr;
    return m_doc.get();
}

// When pinned or without a path, owned keeps the document; otherwise it moves into the cache,
// owned becomes null, and the document held before is destroyed along with pointers into it.
const rapidjson::Document* SceneDocCache::keep(const std::string& path, std::string text,
                                               std::unique_ptr<rapidjson::Document>& owned) {
    if (m_pins > 0 || path.empty()) return owned.get();
    m_path = path;
    m_text = std::move(text);
    m_doc = std::move(owned);
    return m_doc.get();
}

void SceneDocCache::clear() {
    if (m_pins > 0) return;
    m_doc.reset();
    m_path.clear();
    m_text.clear();
}

}  // namespace eng
