// Frames of the app on the level selection, reached as a player does (head menu, fruit tab,
// fruit card): at rest, and while a finger drags the strip to and fro over about one screen page
// (60 points a frame). With the shipped 30 levels the three icon pages always hold screen pages 1
// to 3, so a drag only moves them.
// Allocations are reported per frame on average.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <string>

#include "AllocCounter.h"
#include "AppBoot.h"
#include "eng/Touch.h"
#include "eng/host.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);
extern "C" int tazzle_boot_phase();

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// Boots to the head menu and opens the fruit level selection; false when it could not.
bool openFruitLevels(benchmark::State& state, const std::string& dir) {
    if (!bench::bootApp(dir)) {
        state.SkipWithError("boot failed");
        return false;
    }
    for (int i = 0; i < 3000 && tazzle_boot_phase() != 4; ++i) eng::host::step(1);
    if (tazzle_boot_phase() != 4) {
        state.SkipWithError("the head menu was never reached");
        return false;
    }
    eng::host::step(20);
    eng::host::tap(1, 572, 488);   // the fruit tab
    eng::host::step(5);
    eng::host::tap(1, 62, 118);    // the fruit card
    eng::host::step(60);           // the menu leaves, the level selection enters and settles
    return true;
}

void BM_LevelSelectFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    if (!g_entry || tmp.path().empty() || !openFruitLevels(state, tmp.path())) return;
    const size_t before = bench::allocationCount();
    for (auto _ : state) eng::host::step(1);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    eng::host::resetAll();
}
BENCHMARK(BM_LevelSelectFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelSelectDragFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    if (!g_entry || tmp.path().empty() || !openFruitLevels(state, tmp.path())) return;
    eng::host::touch(eng::ui::TouchPhase::Began, 1, 1000, 300, true);
    eng::host::step(1);
    float x = 1000, dx = -60;
    const size_t before = bench::allocationCount();
    for (auto _ : state) {
        x += dx;
        if (x < 20 || x > 1000) dx = -dx;   // about two screen pages each way
        eng::host::touch(eng::ui::TouchPhase::Moved, 1, x, 300, true);
        eng::host::step(1);
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    eng::host::touch(eng::ui::TouchPhase::Ended, 1, x, 300, true);
    eng::host::step(1);
    eng::host::resetAll();
}
BENCHMARK(BM_LevelSelectDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
