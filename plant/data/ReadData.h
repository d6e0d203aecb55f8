// The reader of the plant-defence level files "data/level%d.json" (number min(levels won, 29) + 1,
// so 1-30, the thirtieth replayed after 29 wins). A level file is a JSON array whose element i is
// wave i + 1, an object with the integer members "type1" (light zombies, types 1-4) and "type2"
// (heavy zombies, types 5-6). The reader is itself the JSON document (the last file read stays
// parsed in it) and fills a spawn table of one record per zombie: ids from 1, the light zombies of
// a wave first, then its heavy ones, 0.1 s apart from the wave's start (9 s for wave 1, one second
// less per wave down to 0 from wave 10 on). Types are drawn with the C library's rand().
//
// A level file is outside input. Decisions of this file:
// - It is parsed by the engine's one JSON parse (eng::Json, plain JSON): without recursion, and
//   refused when nested deeper than eng::Json::kMaxDepth.
// - An element that is not an object is a wave of no zombies; a negative count counts as 0.
// - Counts are summed in 64 bits; a wave gives at most kMaxWaveRecords records (light ones first)
//   and a file at most kMaxRecords; waves beyond the file's cap add nothing.
// - A missing or empty file, a parse error or a root that is not an array leaves the spawn table
//   as it was. Nothing is logged.
#pragma once
#include <string>

#include <rapidjson/document.h>

#include "eng/RefMap.h"
#include "plant/data/ZombiesLevelData.h"

class ReadData : public rapidjson::Document {
public:
    static constexpr int kMaxWaveRecords = 1000;
    static constexpr int kMaxRecords = 30000;
    static constexpr int kLastLevelFile = 30;

    static ReadData* getInstance();

    void readZombiesLevelData();
    ZombiesLevelData* getZombiesData(int id) { return m_zombiesData.at(id); }
    bool readandCreat(const std::string& path);
    int getJsonKeyInt(int index, const char* key) const;

    // The spawn table: the battle reads its size, clears it before each level and walks ids 1..size.
    eng::RefMap<int, ZombiesLevelData>& getZombiesDataMap() { return m_zombiesData; }

    static std::string levelPath(int passLevel);   // "data/level%d.json" for that many levels won

private:
    ReadData() = default;
    ReadData(const ReadData&) = delete;
    ReadData& operator=(const ReadData&) = delete;

    eng::RefMap<int, ZombiesLevelData> m_zombiesData;
};
