// One frame of the app at rest on the head menu: the root layer's main tick (switch copy, game-run
// and anti-addiction timers, timed-box, lucky-wheel and online-time counters, the effects' replay
// guards), the menu's update and the visit. Allocations are reported per frame on average; the
// online-time counter rewrites "gd_base.sav" every 10 s of play, which is where they come from.
#include <benchmark/benchmark.h>
#include <jni.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "AllocCounter.h"
#include "AppBoot.h"
#include "eng/host.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);
extern "C" int tazzle_boot_phase();

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// One frame at rest on the head menu with tab `tab` shown (0 the mode list; the others are reached by
// tapping their head-bar button, at (28 + 50 tab, 546)).
void headMenuFrames(benchmark::State& state, int tab) {
    eng::testing::TempDir tmp;
    if (!g_entry || tmp.path().empty()) {
        state.SkipWithError("no native entry or temporary folder");
        return;
    }
    const std::string dir = tmp.path();
    if (!bench::bootApp(dir)) {
        state.SkipWithError("boot failed");
        return;
    }
    for (int i = 0; i < 3000 && tazzle_boot_phase() != 4; ++i) eng::host::step(1);
    eng::host::step(50);   // the menu settles
    if (tazzle_boot_phase() != 4) state.SkipWithError("the head menu was never reached");
    if (tab > 0) {
        eng::host::tap(1, 28.0f + 50.0f * float(tab), 546.0f);
        eng::host::step(50);   // the old tab leaves, the new one enters
    }

    {
        bench::AllocScope allocs(state);
        for (auto _ : state) eng::host::step(1);
    }
    eng::host::resetAll();
}
void BM_HeadMenuFrame(benchmark::State& state) { headMenuFrames(state, 0); }
BENCHMARK(BM_HeadMenuFrame)->Unit(benchmark::kMicrosecond);

// Tabs 1 achievements, 2 shop, 3 sign-in.
void BM_HeadMenuTabFrame(benchmark::State& state) { headMenuFrames(state, int(state.range(0))); }
BENCHMARK(BM_HeadMenuTabFrame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
