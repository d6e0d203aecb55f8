// One step of the sword world at full load: the hero and 11 rivals on the 4096 x 4096 field with
// 1024 pellets, plus death debris (a full fan of 15 for each fighter) kept topped up between the
// timed steps; the hero runs at the joystick's rate, turns back from the edges and is revived at once
// when struck. Every fighter updates, the rivals chase, check the edges and decide on attacks (no
// shield, so the attack decision looks at everyone), and every fighter scans every pellet.
// Arguments: debris, and live: 0 keeps the figures still (nobody strikes, nobody dies), 1 steps an
// engine frame between the timed steps so the figures animate and their frame events strike; the
// strikes themselves run in the frame, outside the timed step, while the deaths they cause (each a
// fan of new pellets) land in the next timed step. Heap allocations are counted over the timed steps
// after a warm-up and reported per step.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "arena/G_ObjFood.h"
#include "arena/sword/G_PlayerSword.h"
#include "arena/sword/G_SwordGame.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/TempDir.h"

namespace {

using Y_Arcade::G_PlayerSword;

void BM_SwordWorldStep(benchmark::State& state) {
    const int debris = static_cast<int>(state.range(0));
    const bool live = state.range(1) != 0;
    // The engine and the tables are set up once for every run of this benchmark: the runs share the
    // director and its scene, and each builds and drops its own world.
    static eng::testing::TempDir writable;
    static eng::Scene* scene = nullptr;
    if (!scene || eng::Director::instance()->runningScene() != scene) {
        eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
        eng::Files::shared()->setWritablePath(writable.path());
        // Another benchmark of this program may have loaded the tables already (a load appends).
        Y_Arcade::G_GC::getShared()->unload();
        Y_Arcade::G_GC::getShared()->load();
        scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
    }
    Y_Arcade::G_GameRun::getShared()->m_modeIdx = 4;
    Y_Arcade::G_GameRun::getShared()->m_runState = Y_Arcade::G_GameRun::RUN_PLAYING;

    Y_Arcade::G_SwordGame* world = Y_Arcade::G_SwordGame::create();
    world->retain();
    if (live) scene->addChild(world);
    world->setWorldSize({4096, 4096});
    world->reset(12, 1024);
    auto unshield = [world]() {
        for (int i = 0; i < 12; ++i) {
            G_PlayerSword* p = world->getPlayer(i);
            p->setTimer(G_PlayerSword::TIMER_SHIELD, 0);
            p->m_moveRate = 3;
        }
    };
    // The page's part between steps: the hero, when struck, is revived at once and turned inwards.
    auto pageStep = [world]() {
        G_PlayerSword* hero = world->getPlayer(0);
        if (hero->getDieState() == Y_Arcade::G_Player::DIE_WAIT_REVIVE) {
            hero->doRevive();
            Y_Arcade::G_GameRun::getShared()->m_runState = Y_Arcade::G_GameRun::RUN_PLAYING;
        }
        if (hero->getCollisionFlag(hero->getActionArea(), 300) != 0)
            hero->setAngle(Y_Arcade::G_Tools::getAngle_Hor_R(hero->getPosition(), {2048, 2048}), true);
    };
    auto topUpDebris = [world, debris]() {
        while (world->getFoodLayer()->getChildrenCount() < 1024 + debris) {
            Y_Arcade::G_ObjFood* f = Y_Arcade::G_ObjFood::create();
            f->setActionArea(world->getWorldRect());
            f->doBorn(Y_Arcade::G_ObjFood::getTypeRD_shape(), Y_Arcade::G_Tools::getRandom(500, 750), true);
            world->getFoodLayer()->addChild(f, 1);
        }
    };
    unshield();
    topUpDebris();
    for (int i = 0; i < 400; ++i) {   // warm-up: buffers at their working size
        world->update(0.02f);
        if (live) eng::host::step(1);
        pageStep();
        topUpDebris();
    }

    size_t allocations = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        size_t before = bench::allocationCount();
        world->update(0.02f);
        allocations += bench::allocationCount() - before;
        ++steps;
        state.PauseTiming();
        if (live) eng::host::step(1);
        pageStep();
        topUpDebris();
        state.ResumeTiming();
    }
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
    int kills = 0;
    for (int i = 0; i < 12; ++i) kills += world->getPlayer(i)->getKills();
    state.counters["kills"] = kills;
    state.counters["foods"] = static_cast<double>(world->getFoodLayer()->getChildrenCount());
    world->removeFromParent();
    world->release();
    eng::host::step(1);
}
BENCHMARK(BM_SwordWorldStep)
    ->ArgNames({"debris", "live"})
    ->Args({0, 0})
    ->Args({180, 0})
    ->Args({180, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
