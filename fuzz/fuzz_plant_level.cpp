// Reader of the plant game's level files: any content, however deeply nested, is parsed without
// recursion and gives at most the capped number of spawn records, numbered from 1 without gaps.
#include "FuzzSupport.h"
#include "plant/data/FileData.h"
#include "plant/data/ReadData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::putFile(fuzz::folder() + "data/level1.json", data, size);
    FileData::getInstance()->m_passLevel = 0;
    ReadData* rd = ReadData::getInstance();
    rd->getZombiesDataMap().clear();
    rd->readZombiesLevelData();
    const size_t n = rd->getZombiesDataMap().size();
    if (n > static_cast<size_t>(ReadData::kMaxRecords)) std::abort();
    for (size_t id = 1; id <= n; ++id) {
        const ZombiesLevelData* d = rd->getZombiesData(static_cast<int>(id));
        if (!d || d->type < 1 || d->type > 6 || d->wave < 1) std::abort();
    }
    rd->getZombiesDataMap().clear();
    return 0;
}
