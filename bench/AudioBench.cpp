// playEffect with the audio record already holding 0, 4 096 and 50 000 effects that were never
// stopped (the record is bounded: whatever it keeps, a play must stay cheap). Paths are passed as
// kept strings, as the game passes them.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "eng/Audio.h"
#include "eng/host.h"

namespace {

void BM_PlayEffect(benchmark::State& state) {
    eng::Audio* a = eng::Audio::shared();
    a->clearRecord();
    const std::string filler = "music/ef_ui_gold_appear.mp3", path = "music/ef_ui_button.mp3";
    for (long i = 0; i < state.range(0); ++i) a->playEffect(filler);
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) benchmark::DoNotOptimize(a->playEffect(path));
    }
    state.counters["stored"] = double(a->record().effects.size());
    eng::host::resetAll();
}
BENCHMARK(BM_PlayEffect)->Arg(0)->Arg(4096)->Arg(50000);

// The common pattern of a short effect: played, then stopped by its id.
void BM_PlayAndStopEffect(benchmark::State& state) {
    eng::Audio* a = eng::Audio::shared();
    a->clearRecord();
    const std::string path = "music/ef_ui_button.mp3";
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) a->stopEffect(a->playEffect(path));
    }
    eng::host::resetAll();
}
BENCHMARK(BM_PlayAndStopEffect);

}  // namespace
