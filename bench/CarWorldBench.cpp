// One update of the car world at the load of a 120 s round: the hero and a field of rivals (34
// cars by default) with every figure and picture present, so each car lays its wheel marks (two
// every third update, about 24 alive per car), shows its tails and is tested against every other
// car. Cars are given hit points enough never to die, and the pairs that keep coming are taken out
// again between steps, so the load stays put. The hero drives a slow circle at the centre with the
// rivals chasing it. Timed: the world's update alone, and (second case) the update with the engine
// frame that runs the marks' fades. Heap allocations are counted over the timed part after a
// warm-up and reported per update.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocCounter.h"
#include "arena/car/CarFigures.h"
#include "arena/car/G_CarGame.h"
#include "arena/car/G_PlayerCar.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/TempDir.h"

namespace {

using Y_Arcade::G_CarGame;
using Y_Arcade::G_PlayerCar;

constexpr int kEndless = 1 << 30;

class CarLoad {
public:
    bool build(int cars) {
        m_cars = static_cast<size_t>(cars);
        eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
        eng::Files::shared()->addSearchPath(m_res.path(), true);
        eng::Files::shared()->setWritablePath(m_writable.path());
        if (!cartest::writeCarFigure(m_res.path()) || !cartest::writeCarDressing(m_res.path())) return false;
        Y_Arcade::G_GC::getShared()->load();
        Y_Arcade::G_GameRun::getShared()->m_modeIdx = 12;
        eng::Scene* scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
        world = G_CarGame::create();
        scene->addChild(world, 10);
        world->setWorldSize({10240, 10240});
        world->setShowPosition(5120, 5120);
        world->reset();
        world->getHero()->setHpFull(kEndless);
        for (int i = 1; i < cars; ++i) {
            G_PlayerCar* r = world->addPlayer_enemy();
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(cars - 1);
            float d = static_cast<float>(900 + (i * 37) % 700);
            r->setPosition(eng::Vec2(5120, 5120) + eng::Vec2(std::cos(a), std::sin(a)) * d);
            r->setHpFull(kEndless);
        }
        for (int i = 0; i < 300; ++i) {   // warm-up: marks, coins and buffers at their working size
            steer();
            world->update(0.02f);
            between();
        }
        return true;
    }
    // The page's steering: a slow circle about the centre.
    void steer() {
        G_PlayerCar* h = world->getHero();
        h->setAngle(Y_Arcade::G_Tools::adjustAngle(h->getAngle() + 0.03f, 0), true);
    }
    // Untimed between updates: new pairs taken out again, the engine frame, the main tick's sounds.
    void between(bool frame = true) {
        const auto& kids = world->getCarLayer()->getChildren();
        while (kids.size() > m_cars) {
            auto* extra = static_cast<G_PlayerCar*>(kids.back());
            extra->doDie();
            extra->removeFromParent();
        }
        if (frame) eng::host::step(1);
        Y_Arcade::G_Music::getShared()->update(0.02f);
    }
    ~CarLoad() { eng::host::resetAll(); }

    G_CarGame* world = nullptr;

private:
    eng::testing::TempDir m_res;
    eng::testing::TempDir m_writable;
    size_t m_cars = 0;
};

void report(benchmark::State& state, const CarLoad& load, size_t allocations, int64_t steps) {
    state.counters["allocs_per_update"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
    state.counters["cars"] = static_cast<double>(load.world->getCarLayer()->getChildrenCount());
    state.counters["marks_and_effects"] = static_cast<double>(load.world->getUnderLayer()->getChildrenCount());
    state.counters["coins"] = static_cast<double>(load.world->getItemLayer()->getChildrenCount());
}

// Timed: the world's update, and with frameTimed the engine frame after it.
void runLoad(benchmark::State& state, bool frameTimed) {
    CarLoad load;
    if (!load.build(static_cast<int>(state.range(0)))) {
        state.SkipWithError("cannot write the stand-in resources");
        return;
    }
    size_t allocations = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        load.steer();
        size_t before = bench::allocationCount();
        load.world->update(0.02f);
        if (frameTimed) eng::host::step(1);
        allocations += bench::allocationCount() - before;
        ++steps;
        state.PauseTiming();
        load.between(!frameTimed);
        state.ResumeTiming();
    }
    report(state, load, allocations, steps);
}

void BM_CarWorldUpdate(benchmark::State& state) { runLoad(state, false); }
BENCHMARK(BM_CarWorldUpdate)->ArgNames({"cars"})->Arg(12)->Arg(34)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_CarWorldUpdateAndFrame(benchmark::State& state) { runLoad(state, true); }
BENCHMARK(BM_CarWorldUpdateAndFrame)->ArgNames({"cars"})->Arg(34)->Unit(benchmark::kMicrosecond);

}  // namespace
