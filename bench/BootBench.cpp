// The whole boot, from the native entry to the head menu having entered (boot phase 4): health
// notice, cover page with its 101 loading frames (tables, every save file, the pages built early),
// exit and enter clips. Frames are stepped as fast as they run; teardown is not timed. Each
// iteration starts from the save files the previous one left (the first from none).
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

// The engine names the entry only weakly; this reference links it in from the static core.
void (*volatile g_nativeEntry)(JNIEnv*) = &eng_app_init;

namespace {

void BM_BootToHeadMenu(benchmark::State& state) {
    if (!g_nativeEntry) {
        state.SkipWithError("no native entry");
        return;
    }
    eng::testing::TempDir tmp;
    if (tmp.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string dir = tmp.path();
    long frames = 0;
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            if (!bench::bootApp(dir)) {
                state.SkipWithError("boot failed");
                break;
            }
            frames = 0;
            while (tazzle_boot_phase() != 4 && frames < 3000) {
                eng::host::step(1);
                ++frames;
            }
            if (frames >= 3000) state.SkipWithError("the head menu was never reached");
            allocs.untimed([] { eng::host::resetAll(); });
        }
    }
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_BootToHeadMenu)->Unit(benchmark::kMillisecond);

}  // namespace
