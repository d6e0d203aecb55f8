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
#include "BootToMenu.h"
#include "eng/host.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

void BM_HeadMenuFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    if (!g_entry || tmp.path().empty()) {
        state.SkipWithError("no native entry or temporary folder");
        return;
    }
    const std::string dir = tmp.path();
    const bool reached = bench::bootToHeadMenu(dir);
    eng::host::step(50);   // the menu settles
    if (!reached) state.SkipWithError("the head menu was never reached");

    const size_t before = bench::allocationCount();
    for (auto _ : state) eng::host::step(1);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    eng::host::resetAll();
}
BENCHMARK(BM_HeadMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
