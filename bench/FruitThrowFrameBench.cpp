// The heaviest frame of the thrown-fruit world: crazy and freeze running, 45 fruits in play and one
// swipe crossing 20 of them. Timed: the swipe's handling and the world's update (what the page does
// with a frame's touch and update). Each iteration rebuilds the same field untimed. The figures,
// particle files and images are the stand-ins the tests use, so every cut makes its halves,
// splash and juice. Allocations are reported per cut.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "AllocCounter.h"
#include "casual/fruit/FruitFigures.h"
#include "casual/fruit/G_Fruit.h"
#include "casual/fruit/G_FruitGame_Throw.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/TempDir.h"

namespace {

using Y_Arcade::G_Fruit;
using Y_Arcade::G_FruitGame;
using Y_Arcade::G_FruitGame_Throw;

constexpr int kOnLine = 20;
constexpr int kOffLine = 25;

void park(G_FruitGame_Throw* w, int type, float x, float y) {
    G_Fruit* f = w->doLaunch(type, G_FruitGame_Throw::LAUNCH_BELOW);
    f->setPosition(x, y);
    f->setMove({0, 40}, {0, -30});
    f->m_waitTime = 0;
}

// The field: 20 fruits on the swipe's line, 25 above and below it, crazy and freeze on.
void buildField(G_FruitGame_Throw* w) {
    w->reset();
    w->setEffect_readyGo(false);
    w->setPlayTime(60);
    for (int i = 0; i < kOnLine; ++i) park(w, i % 11, 60.0f + 45 * i, 300);
    for (int i = 0; i < kOffLine; ++i) park(w, (i * 7) % 11, 40.0f + 38 * i, i % 2 ? 470.0f : 130.0f);
    w->setTimer(G_FruitGame::TIMER_CRAZY, 5);
    w->setTimer(G_FruitGame::TIMER_FREEZE, 5);
    w->doTouchBegan({10, 300});
}

void BM_ThrowStressFrame(benchmark::State& state) {
    eng::testing::TempDir dir;
    const std::string root = dir.file("res/");
    ::mkdir(root.c_str(), 0755);
    ::mkdir(dir.file("save").c_str(), 0755);
    if (dir.path().empty() || ::symlink(TAZZLE_RES_DIR "/data", (root + "data").c_str()) != 0 ||
        !fruittest::writeFruitFigures(root)) {
        state.SkipWithError("cannot write the stand-in resources");
        return;
    }
    eng::Files::shared()->setResourceRoot(root);
    eng::Files::shared()->setWritablePath(dir.file("save/"));
    Y_Arcade::G_GC::getShared()->load();
    Y_Arcade::G_GameRun::getShared()->m_modeIdx = 6;
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance()->runWithScene(scene);
    eng::host::step(1);
    G_FruitGame_Throw* w = G_FruitGame_Throw::create();
    scene->addChild(w);

    size_t allocs = 0;
    int64_t cuts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buildField(w);
        eng::host::step(1);   // drain the pool and let the engine settle the new nodes
        int before = w->getCount_cut();
        size_t a = bench::allocationCount();
        state.ResumeTiming();

        w->doTouchMove({1010, 300});
        w->update(0.02f);

        state.PauseTiming();
        allocs += bench::allocationCount() - a;
        cuts += w->getCount_cut() - before;
        state.ResumeTiming();
    }
    if (cuts != int64_t(kOnLine) * state.iterations()) state.SkipWithError("the swipe did not cut its 20 fruits");
    state.counters["cuts_per_frame"] = benchmark::Counter(double(cuts) / double(state.iterations()));
    state.counters["allocs_per_cut"] = benchmark::Counter(cuts ? double(allocs) / double(cuts) : 0.0);
    state.counters["fruits"] = benchmark::Counter(kOnLine + kOffLine);
    eng::host::resetAll();
}
BENCHMARK(BM_ThrowStressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
