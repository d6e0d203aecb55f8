// One step of the snake world at its heaviest: 12 snakes (shielded, so nobody dies and the load
// stays put) laid out at a given length in a 3072 x 3072 world, 512 ordinary pellets and up to 2000
// pellets of death debris, timing only the steps that run the pairwise collision pass (every
// second step); the steps in between are untimed and refill the debris the snakes ate. Arguments: snakes, length, debris; the cases without debris show how
// the snakes' part grows with snakes x length. Heap allocations are counted over the timed steps after
// a warm-up and reported per step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocCounter.h"
#include "arena/G_ObjFood.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeGame.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/TempDir.h"

namespace {

using Y_Arcade::G_PlayerSnake;

void BM_SnakeWorldCollisionStep(benchmark::State& state) {
    const int snakes = static_cast<int>(state.range(0));
    const int length = static_cast<int>(state.range(1));
    const int debris = static_cast<int>(state.range(2));
    eng::testing::TempDir writable;
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    eng::Files::shared()->setWritablePath(writable.path());
    Y_Arcade::G_GC::getShared()->load();
    Y_Arcade::G_GameRun::getShared()->m_modeIdx = 0;
    Y_Arcade::G_GameRun::getShared()->m_adOffer = true;
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance()->runWithScene(scene);
    eng::host::step(1);

    Y_Arcade::G_SnakeGame* world = Y_Arcade::G_SnakeGame::create();
    world->retain();
    world->setWorldSize({3072, 3072});
    world->reset(snakes, 512);
    for (int i = 0; i < snakes; ++i) {
        G_PlayerSnake* s = world->getPlayer(i);
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(snakes);
        eng::Vec2 start(1536 + 1100 * std::cos(a), 1536 + 1100 * std::sin(a));
        s->initBody(start, a + 3.1415927f, length);
        s->setScore(s->getScore_len(length));
        for (int k = 0; k < 4 * length; ++k) s->updateMove(5, s->getActionArea());
        s->getTimer(G_PlayerSnake::TIMER_SHIELD)->m_duration = -1;
        s->getTimer(G_PlayerSnake::TIMER_ATTACK)->m_duration = 0;
    }
    // Eaten debris is removed by the world; the untimed steps drop new debris to keep 2000.
    auto topUpDebris = [world, debris]() {
        while (world->getFoodLayer()->getChildrenCount() < 512 + debris) {
            Y_Arcade::G_ObjFood* f = Y_Arcade::G_ObjFood::create();
            f->setActionArea(world->getWorldRect());
            f->doBorn(Y_Arcade::G_ObjFood::getTypeRD_shape(), Y_Arcade::G_Tools::getRandom(400, 600), true);
            world->getFoodLayer()->addChild(f);
        }
    };
    topUpDebris();
    for (int i = 0; i < 400; ++i) {   // warm-up: buffers at their working size
        world->update(0.02f);
        topUpDebris();
    }
    if (world->getCollisionTurn() != 0) world->update(0.02f);

    size_t allocations = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        size_t before = bench::allocationCount();
        world->update(0.02f);   // collision turn
        allocations += bench::allocationCount() - before;
        ++steps;
        state.PauseTiming();
        world->update(0.02f);
        topUpDebris();
        state.ResumeTiming();
    }
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
    state.counters["snakes_x_length"] = snakes * length;
    state.counters["foods"] = static_cast<double>(world->getFoodLayer()->getChildrenCount());
    world->release();
    eng::host::resetAll();
}
BENCHMARK(BM_SnakeWorldCollisionStep)
    ->ArgNames({"snakes", "length", "debris"})
    ->Args({12, 60, 0})
    ->Args({12, 125, 0})
    ->Args({12, 250, 0})
    ->Args({6, 250, 2000})
    ->Args({12, 250, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
