// Cost of the plant scenes' per-frame clock: the ten flowers' production and the 29 sound
// cool-downs, with the flowers producing and no store due; it allocates nothing.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "plant/data/FileData.h"
#include "plant/data/GameMusic.h"

namespace {

void BM_PlantSceneClock(benchmark::State& state) {
    FileData* fd = FileData::getInstance();
    GameMusic* gm = GameMusic::getInstance();
    for (int k = 0; k < FileData::kFlowerCnt; ++k) fd->m_flowerType[k] = 1 + k % 2;
    const size_t before = bench::allocationCount();
    for (auto _ : state) {
        fd->m_storeTimer = 0;   // keeps the periodic store (file output) out of the measured frames
        for (int k = 0; k < FileData::kFlowerCnt; ++k) fd->m_flowerVal[k] = 0;
        fd->updateFlowers(0.02f);
        gm->update(0.02f);
        benchmark::DoNotOptimize(fd->m_flowerVal);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlantSceneClock);

}  // namespace
