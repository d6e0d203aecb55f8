#include "plant/data/ReadData.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "eng/Files.h"
#include "framework/G_Tools.h"
#include "plant/data/FileData.h"

namespace {

// Forwards the reader's events to the document and refuses nesting deeper than the limit.
class DepthLimited {
public:
    DepthLimited(rapidjson::Document& doc, int limit) : m_doc(doc), m_limit(limit) {}
    bool Null() { return m_doc.Null(); }
    bool Bool(bool b) { return m_doc.Bool(b); }
    bool Int(int i) { return m_doc.Int(i); }
    bool Uint(unsigned u) { return m_doc.Uint(u); }
    bool Int64(int64_t i) { return m_doc.Int64(i); }
    bool Uint64(uint64_t u) { return m_doc.Uint64(u); }
    bool Double(double d) { return m_doc.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return m_doc.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return m_doc.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return m_doc.Key(s, n, copy); }
    bool StartObject() { return ++m_depth <= m_limit && m_doc.StartObject(); }
    bool EndObject(rapidjson::SizeType n) { --m_depth; return m_doc.EndObject(n); }
    bool StartArray() { return ++m_depth <= m_limit && m_doc.StartArray(); }
    bool EndArray(rapidjson::SizeType n) { --m_depth; return m_doc.EndArray(n); }

private:
    rapidjson::Document& m_doc;
    int m_limit;
    int m_depth = 0;
};

// Parses `text` into `doc` without recursion, refusing nesting deeper than `maxDepth`. True when
// the whole text is one valid JSON value within the limit.
bool parseBounded(rapidjson::Document& doc, const std::string& text, int maxDepth) {
    bool ok = false;
    auto generate = [&](rapidjson::Document& target) {
        DepthLimited handler(target, maxDepth);
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::Reader reader;
        ok = !reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler).IsError();
        return ok;
    };
    doc.Populate(generate);
    return ok;
}

}  // namespace

ReadData* ReadData::getInstance() {
    // Lives as long as the process.
    static ReadData* s_instance = new ReadData();
    return s_instance;
}

std::string ReadData::levelPath(int passLevel) {
    const int n = std::clamp(passLevel, 0, kLastLevelFile - 1) + 1;
    return Y_Arcade::G_Tools::makeStr("data/level%d.json", n);
}

bool ReadData::readandCreat(const std::string& path) {
    const std::string text = eng::Files::shared()->readText(path);
    if (text.empty() || text[0] == '\0') return false;
    if (!parseBounded(*this, text, kMaxDepth)) return false;
    return IsArray();
}

int ReadData::getJsonKeyInt(int index, const char* key) const {
    if (!IsArray() || index < 0 || static_cast<rapidjson::SizeType>(index) >= Size()) return 0;
    const rapidjson::Value& wave = (*this)[static_cast<rapidjson::SizeType>(index)];
    if (!wave.IsObject()) return 0;
    auto it = wave.FindMember(key);
    if (it == wave.MemberEnd()) return 0;
    const rapidjson::Value& v = it->value;
    if (v.IsInt()) return v.GetInt();
    if (v.IsInt64()) return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v.GetInt64())));
    if (v.IsUint64()) return static_cast<int>(static_cast<uint32_t>(v.GetUint64()));
    return 0;
}

void ReadData::readZombiesLevelData() {
    if (!readandCreat(levelPath(FileData::getInstance()->getPassLevel())) || Size() == 0) return;
    int64_t total = 0;
    const int waves = static_cast<int>(Size());
    for (int i = 0; i < waves && total < kMaxRecords; ++i) {
        const int64_t light = std::max(getJsonKeyInt(i, "type1"), 0);
        const int64_t heavy = std::max(getJsonKeyInt(i, "type2"), 0);
        const int64_t count = std::min({light + heavy, static_cast<int64_t>(kMaxWaveRecords), kMaxRecords - total});
        if (count < 1) continue;
        const float base = i <= 9 ? static_cast<float>(9 - i) : 0.0f;
        for (int64_t j = 0; j < count; ++j) {
            ZombiesLevelData* d = ZombiesLevelData::create();
            if (!d) return;
            d->id = static_cast<int>(total + j + 1);
            d->type = j < light ? std::rand() % 4 + 1 : std::rand() % 2 + 5;
            d->wave = i + 1;
            d->delay = base + 0.1f * static_cast<float>(j);
            m_zombiesData.insert(d->id, d);
        }
        total += count;
    }
}
