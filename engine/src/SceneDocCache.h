// The last scene document parsed, kept for the loads that follow: screens load a file's node tree
// and then its timeline, and building both from one parse halves the boot's parsing. A document
// is used again only for the same full path and the same text, so edited or unpacked files are
// always read afresh. While a document is being built from (pinned), a nested load keeps its own.
#pragma once
#include <rapidjson/document.h>

#include <memory>
#include <string>

namespace eng {

class SceneDocCache {
public:
    static SceneDocCache& shared();

    const rapidjson::Document* find(const std::string& path, const std::string& text) const;
    // Keeps `doc` (taking it from `owned`) unless the kept one is pinned; returns it either way.
    const rapidjson::Document* keep(const std::string& path, std::string text,
                                    std::unique_ptr<rapidjson::Document>& owned);
    void pin(const rapidjson::Document* doc) { if (doc == m_doc.get()) ++m_pins; }
    void unpin(const rapidjson::Document* doc) { if (doc == m_doc.get() && m_pins > 0) --m_pins; }
    void clear();

private:
    std::string m_path, m_text;
    std::unique_ptr<rapidjson::Document> m_doc;
    int m_pins = 0;
};

}  // namespace eng
