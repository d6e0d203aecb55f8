// Cost of one bonus-game frame at its heaviest: the three zombies swinging on their ropes and
// about thirty pieces of loot in the air, on the ground or flying to the counters, refilled by a
// hit whenever fewer than 24 are left. The frame is the engine's (the pieces' updates, actions and
// animations) with the bonus game's update in it; allocations per frame are counted (the refills'
// new pieces, shadows and flights allocate; the swing and a piece's motion do not).
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_File.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/mini/LineZomb.h"
#include "plant/mini/MiniGameLayer.h"
#include "testing/TempDir.h"

namespace {

void BM_PlantBonusFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    eng::Files::shared()->setWritablePath(tmp.path());
    Y_Arcade::G_File::initSearchPath(0);
    GameData* gd = GameData::getInstance();
    gd->loadData();
    FileData::getInstance()->m_tipStep_hitZomb = -1;
    gd->reset();

    eng::Scene* scene = eng::Scene::create();
    MiniGameLayer* mini = MiniGameLayer::create();
    scene->addChild(mini);
    eng::Director::instance()->runWithScene(scene);
    eng::host::step(1);
    auto refill = [mini] {
        for (int k = 0; mini->getLoot().size() < 24; k = (k + 1) % MiniGameLayer::kZombieCnt)
            mini->doLoot(mini->getZombie(k)->getHitPoint());
    };
    auto swing = [mini] {
        for (int k = 0; k < MiniGameLayer::kZombieCnt; ++k)
            if (mini->getZombie(k)->getVelocity() == 0) mini->getZombie(k)->setSwing(0.1f, 0.02f);
    };
    refill();
    swing();
    eng::host::step(50);
    const size_t before = bench::allocationCount();
    size_t pieces = 0;
    for (auto _ : state) {
        refill();
        swing();
        FileData::getInstance()->m_storeTimer = 0;
        eng::host::step(1);
        pieces += mini->getLoot().size();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["pieces"] = static_cast<double>(pieces) / static_cast<double>(state.iterations());
    eng::host::resetAll();
}
BENCHMARK(BM_PlantBonusFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
