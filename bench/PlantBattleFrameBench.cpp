// Cost of one lawn-battle frame at full load: 27 plants of every kind and high grades on the lawn,
// 30 zombies standing in reach of them (kept alive), the plants firing volleys without pause. The
// frame is the engine's (actions, animations, bullets in flight) with the battle's update in it;
// allocations per frame are counted (new bullets and their flights allocate, the lists and the
// per-pass copies do not).
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_File.h"
#include "plant/battle/GameLayer.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/ReadData.h"
#include "plant/lawn/BulletObj.h"
#include "plant/lawn/PlantObj.h"
#include "plant/lawn/ZombiesObj.h"
#include "testing/TempDir.h"

namespace {

void keepAlive() {
    for (ZombiesObj* z : GameData::Zombies) z->setCurrHp(1000000000);
}

void BM_PlantBattleFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    eng::Files::shared()->setWritablePath(tmp.path());
    Y_Arcade::G_File::initSearchPath(0);
    GameData* gd = GameData::getInstance();
    gd->loadData();
    FileData* fd = FileData::getInstance();
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 3; ++r) fd->setMapPlant(c, r, (c * 3 + r) % 6, 7 + c % 4);
    gd->reset();

    eng::Scene* scene = eng::Scene::create();
    GameLayer* battle = GameLayer::create();
    scene->addChild(battle);
    battle->adjustPos();
    eng::Director::instance()->runWithScene(scene);
    // A level that never sends its own zombies; the bench puts 30 in the rows.
    auto& table = ReadData::getInstance()->getZombiesDataMap();
    table.clear();
    ZombiesLevelData* hold = ZombiesLevelData::create();
    hold->wave = 1;
    hold->delay = 1e9f;
    table.insert(1, hold);
    for (int k = 0; k < 30; ++k) {
        ZombiesObj* z = ZombiesObj::createZombies(1 + k % 6);
        const int row = k % 3;
        battle->addChild(z, 101 - 10 * row);
        z->setPosition(eng::Vec2{1150.0f - 5 * k, gd->convertPosition(0, row).y - 20});
        z->m_row = row;
        z->setCurrSpeed(0);
        z->retain();
        GameData::Zombies.push_back(z);
    }
    keepAlive();
    eng::host::step(300);   // volleys under way, bullets in flight
    const size_t before = bench::allocationCount();
    size_t bullets = 0;
    for (auto _ : state) {
        keepAlive();
        fd->m_storeTimer = 0;
        eng::host::step(1);
        bullets += GameData::Bullets.size();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["bullets_in_flight"] = static_cast<double>(bullets) / static_cast<double>(state.iterations());
    state.counters["zombies"] = static_cast<double>(GameData::Zombies.size());
    eng::host::resetAll();
}
BENCHMARK(BM_PlantBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
