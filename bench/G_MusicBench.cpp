// Cost of the audio singleton's per-frame work: lowering the 161 replay guards, and a burst of the
// same effect of which the guard lets one through.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "eng/Audio.h"
#include "framework/G_Music.h"

namespace {

void BM_MusicUpdate(benchmark::State& state) {
    Y_Arcade::G_Music* music = Y_Arcade::G_Music::getShared();
    bench::AllocScope allocs(state);
    for (auto _ : state) {
        music->update(0.02f);
        benchmark::DoNotOptimize(music->m_replayGuard);
    }
}
BENCHMARK(BM_MusicUpdate);

void BM_MusicEffectBurst(benchmark::State& state) {
    Y_Arcade::G_Music* music = Y_Arcade::G_Music::getShared();
    // Lower the guard fully between bursts and stop what was played, as a short effect ends, so
    // every iteration does the same work on a record of the same size.
    const int guardFrames = 6;   // 0.12 s: past the 0.1 s replay guard
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            int played = -1;
            for (int i = 0; i < 20; ++i) {
                const int id = music->play_EF(Y_Arcade::MUSIC_EF_UI_GOLD_APPEAR, false);
                if (id >= 0) played = id;
            }
            for (int i = 0; i < guardFrames; ++i) music->update(0.02f);
            music->stop_EF(played);
        }
    }
    eng::Audio::shared()->clearRecord();
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_MusicEffectBurst);

}  // namespace
