// Cost of the audio singleton's per-frame work: lowering the 161 replay guards, and a burst of the
// same effect of which the guard lets one through.
#include <benchmark/benchmark.h>

#include "framework/G_Music.h"

namespace {

void BM_MusicUpdate(benchmark::State& state) {
    Y_Arcade::G_Music* music = Y_Arcade::G_Music::getShared();
    for (auto _ : state) {
        music->update(0.02f);
        benchmark::DoNotOptimize(music->m_replayGuard);
    }
}
BENCHMARK(BM_MusicUpdate);

void BM_MusicEffectBurst(benchmark::State& state) {
    Y_Arcade::G_Music* music = Y_Arcade::G_Music::getShared();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(music->play_EF(Y_Arcade::MUSIC_EF_UI_GOLD_APPEAR, false));
        for (int i = 0; i < 5; ++i) music->update(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_MusicEffectBurst);

}  // namespace
