/*
 * Fills the spawn table from the level file chosen by the number of levels won.
 * readZombiesLevelData() has readandCreat() parse the text into the reader itself, then takes the
 * wave counts through getJsonKeyInt() and inserts one record per zombie. It adds to the table
 * without emptying it, so the table must be cleared before a new level is read.
 */
#include "plant/data/ReadData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "eng/Files.h"
#include "eng/Json.h"
#include "framework/G_Tools.h"
#include "plant/data/FileData.h"

ReadData* ReadData::getInstance() {
    // Lives as long as the process.
    static ReadData* s_instance = new ReadData();
    return s_instance;
}

std::string ReadData::levelPath(int passLevel) {
    // No wins give file 1, 29 wins give 30, and 35 wins still give 30; a negative number gives 1.
    const int n = std::clamp(passLevel, 0, kLastLevelFile - 1) + 1;
    return Y_Arcade::G_Tools::makeStr("data/level%d.json", n);
}

bool ReadData::readandCreat(const std::string& path) {
    // A shipped level file is read once and its text kept by the file layer; a replay parses it again.
    const std::shared_ptr<const std::string> text = eng::Files::shared()->text(path);
    // Index 0 of an empty string is its terminating null, so this test also catches empty text.
    if (!text || (*text)[0] == '\0') return false;
    if (!eng::Json::parse(*text, *this, nullptr, eng::Json::kStrict)) return false;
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
    // Wider integers keep their low 32 bits: 4294967297 reads as 1, while 2147483648 turns
    // negative and so counts as no zombies below.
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
        // With 800 light and 500 heavy zombies the wave cap leaves 1000 records: all 800 light
        // ones, then 200 heavy.
        const int64_t count = std::min({light + heavy, static_cast<int64_t>(kMaxWaveRecords), kMaxRecords - total});
        if (count < 1) continue;
        const float base = i <= 9 ? static_cast<float>(9 - i) : 0.0f;
        for (int64_t j = 0; j < count; ++j) {
            ZombiesLevelData* d = ZombiesLevelData::create();
            if (!d) return;
            // total holds the records of the finished waves, so ids run on without gaps from wave
            // to wave.
            d->id = static_cast<int>(total + j + 1);
            d->type = j < light ? std::rand() % 4 + 1 : std::rand() % 2 + 5;
            d->wave = i + 1;
            d->delay = base + 0.1f * static_cast<float>(j);
            m_zombiesData.insert(d->id, d);
        }
        total += count;
    }
}
