// One frame of the app on the pre-game page of the snake mode (21 skin previews): the root layer's
// main tick, the page's update (purse, carousel, skin buttons) and the visit, once at rest and once
// with the carousel gliding end to end (every preview moved and scaled, the selection changing).
// Allocations are reported per frame on average.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <string>

#include "AllocCounter.h"
#include "AppBoot.h"
#include "eng/host.h"
#include "framework/data/G_GameRun.h"
#include "frontend/pages/PreparePage_Base.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_Prepare.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);
extern "C" int tazzle_boot_phase();

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// Boots to the head menu and enters the pre-game page of mode 0; null when it cannot.
Y_Arcade::UI_Prepare* openPrepare(benchmark::State& state, const std::string& dir) {
    if (!bench::bootApp(dir)) {
        state.SkipWithError("boot failed");
        return nullptr;
    }
    for (int i = 0; i < 3000 && tazzle_boot_phase() != 4; ++i) eng::host::step(1);
    Y_Arcade::UI_Menu* menu = tazzle_boot_phase() == 4 ? Y_Arcade::UI_Menu::getShared() : nullptr;
    if (!menu) {
        state.SkipWithError("the head menu was never reached");
        return nullptr;
    }
    Y_Arcade::G_GameRun::getShared()->m_modeIdx = 0;
    menu->setOut([] { Y_Arcade::UI_Prepare::getShared()->setIn(0, true); }, true);
    eng::host::step(50);   // the page settles
    Y_Arcade::UI_Prepare* page = Y_Arcade::UI_Prepare::peekShared();
    if (!page || !page->isReady()) state.SkipWithError("the pre-game page did not enter");
    return page;
}

void BM_PrepareFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    if (!g_entry || tmp.path().empty()) {
        state.SkipWithError("no native entry or temporary folder");
        return;
    }
    Y_Arcade::UI_Prepare* page = openPrepare(state, tmp.path());
    const bool glide = state.range(0) != 0;
    if (page) {
        Y_Arcade::PreparePage_Base* carousel = page->getCurrentPage();
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            if (glide && carousel->m_curOx == carousel->m_dstOx)
                carousel->m_dstOx = carousel->m_dstOx > 0 ? 0 : carousel->m_maxOx;
            eng::host::step(1);
        }
    }
    eng::host::resetAll();
}
BENCHMARK(BM_PrepareFrame)->Arg(0)->Arg(1)->ArgName("glide")->Unit(benchmark::kMicrosecond);

}  // namespace
