// Cost of lawn-battle frames. Each frame is the engine's (actions, animations, bullets in flight)
// with the battle's update in it; allocations per frame are counted.
// - BM_PlantBattleFrame: 27 plants of every kind at grades 7-10, 30 zombies in reach (kept alive).
// - BM_PlantBattleHeaviestFrame: a full lawn of grade-10 plants in frenzy against level 30's largest
//   wave (kept alive, standing near the right edge, so the volleys fly far): the most bullets in
//   flight a battle sees. New bullets are counted per frame, and what one new bullet and one hit
//   sound allocate is measured apart, so the figure shows which allocations are not a new bullet's.
// Every battle frame benchmark also reports what the frames without a new bullet allocate.
// - BM_PlantBattleThousandZombies: the same lawn in frenzy against a wave of 1000 zombies (the most
//   a level file may give one wave), spawned by the battle itself and then held in reach.
// - BM_PlantBombKillFrame / BM_PlantBombSunFrame: the bomb on level 30's largest wave and on 1000
//   zombies: the frame in which every zombie dies (a sun each), and the frame one second later in
//   which the suns land, each storing the save file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "framework/G_File.h"
#include "plant/battle/GameLayer.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/data/ReadData.h"
#include "plant/lawn/BulletObj.h"
#include "plant/lawn/PlantObj.h"
#include "plant/lawn/ZombiesObj.h"
#include "testing/TempDir.h"

namespace {

constexpr int kSeenTag = 0x5EE;

void keepAlive() {
    for (ZombiesObj* z : GameData::Zombies) z->setCurrHp(1000000000);
}

// The battle's spawn table held back (the level neither spawns nor ends).
void holdWaves() {
    auto& table = ReadData::getInstance()->getZombiesDataMap();
    table.clear();
    ZombiesLevelData* hold = ZombiesLevelData::create();
    hold->wave = 1;
    hold->delay = 1e9f;
    table.insert(1, hold);
}

// A battle over a full lawn: plant kind (c * 3 + r) % 6 in every cell, at `grade` (or 7-10 by column).
GameLayer* startBattle(eng::testing::TempDir& tmp, int grade) {
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    eng::Files::shared()->setWritablePath(tmp.path());
    Y_Arcade::G_File::initSearchPath(0);
    GameData* gd = GameData::getInstance();
    gd->loadData();
    FileData* fd = FileData::getInstance();
    for (int id = 0; id < 6; ++id) {
        fd->setPlantGrade(id, 10);
        fd->setPlantGradeUnlocked(id, 10);
    }
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 3; ++r) fd->setMapPlant(c, r, (c * 3 + r) % 6, grade > 0 ? grade : 7 + c % 4);
    gd->reset();
    eng::Scene* scene = eng::Scene::create();
    GameLayer* battle = GameLayer::create();
    scene->addChild(battle);
    battle->adjustPos();
    eng::Director::instance()->runWithScene(scene);
    return battle;
}

ZombiesObj* addZombie(GameLayer* battle, int type, int row, float x) {
    ZombiesObj* z = ZombiesObj::createZombies(type);
    battle->addChild(z, 101 - 10 * row);
    z->setPosition(eng::Vec2{x, GameData::getInstance()->convertPosition(0, row).y - 20});
    z->m_row = row;
    z->setCurrSpeed(0);
    z->retain();
    GameData::Zombies.push_back(z);
    return z;
}

// The zombie kinds of level 30's largest wave, as its level file gives them.
std::vector<int> largestWaveOfLevel30() {
    FileData::getInstance()->setPassLevel(29);
    ReadData* rd = ReadData::getInstance();
    rd->getZombiesDataMap().clear();
    rd->readZombiesLevelData();
    std::map<int, std::vector<int>> waves;
    for (auto it = rd->getZombiesDataMap().begin(); it != rd->getZombiesDataMap().end(); ++it)
        waves[it->second->wave].push_back(it->second->type);
    std::vector<int> largest;
    for (auto& w : waves)
        if (w.second.size() > largest.size()) largest = w.second;
    FileData::getInstance()->setPassLevel(0);
    return largest;
}

// Zombies of the given kinds standing in the three rows from x0 towards the right edge.
void placeWave(GameLayer* battle, const std::vector<int>& types, float x0, float spread) {
    for (size_t k = 0; k < types.size(); ++k)
        addZombie(battle, types[k], static_cast<int>(k % 3), x0 + spread * static_cast<float>(k / 3));
    keepAlive();
}

void startFrenzy(GameLayer* battle) {
    FileData::getInstance()->setSkillCount(GameLayer::SKILL_FRENZY, 1);
    battle->onSkill(GameLayer::SKILL_FRENZY);
}

// Bullets that came into the list since the last call.
int newBullets() {
    int n = 0;
    for (BulletObj* b : GameData::Bullets)
        if (b->getTag() != kSeenTag) {
            b->setTag(kSeenTag);
            ++n;
        }
    return n;
}

// What one new bullet allocates (the object, its figure, its flight): measured on a lawn apart.
double allocsPerNewBullet(GameLayer* battle) {
    const eng::Vec2 from = GameData::getInstance()->convertPosition(0, 1);
    const size_t before = bench::allocationCount();
    constexpr int kShots = 50;
    for (int i = 0; i < kShots; ++i) battle->buildBullet(0, 10, from, from + eng::Vec2{600, 0}, 0, 1);
    return static_cast<double>(bench::allocationCount() - before) / kShots;
}

// What one hit sound allocates once its cool-down has passed (the plant scene counts the cool-downs
// down; the bare scene of these benchmarks does not, so the frames themselves play each sound once).
double allocsPerHitSound() {
    GameMusic* music = GameMusic::getInstance();
    constexpr int kPlays = 50;
    size_t total = 0;
    for (int i = 0; i < kPlays; ++i) {
        music->update(1.0f);
        const size_t before = bench::allocationCount();
        music->playHitEffectMusic(0);
        total += bench::allocationCount() - before;
    }
    return static_cast<double>(total) / kPlays;
}

// Runs frames with the timing on, counting allocations, bullets in flight and new bullets; with
// `inFlight`, bullets are first topped up to that many (untimed, not counted).
void runFrames(benchmark::State& state, size_t inFlight = 0) {
    FileData* fd = FileData::getInstance();
    GameLayer* battle = nullptr;
    if (eng::Scene* s = eng::Director::instance()->runningScene())
        for (eng::Node* c : s->getChildren())
            if (auto* g = dynamic_cast<GameLayer*>(c)) battle = g;
    newBullets();
    const size_t before = bench::allocationCount();
    size_t excluded = 0, quietAllocs = 0;
    double bullets = 0, fresh = 0, quietFrames = 0;
    for (auto _ : state) {
        if (inFlight > 0 && battle && GameData::Bullets.size() < inFlight) {
            state.PauseTiming();
            const size_t mark = bench::allocationCount();
            for (int k = 0; GameData::Bullets.size() < inFlight; ++k) {
                const int row = k % 3;
                battle->buildBullet(k % 2 == 0 ? 0 : 5, 10, GameData::getInstance()->convertPosition(0, row), eng::Vec2{1200, 0}, 0, row);
            }
            newBullets();
            excluded += bench::allocationCount() - mark;
            state.ResumeTiming();
        }
        keepAlive();
        fd->m_storeTimer = 0;
        const size_t frameStart = bench::allocationCount();
        eng::host::step(1);
        const size_t frameAllocs = bench::allocationCount() - frameStart;
        bullets += static_cast<double>(GameData::Bullets.size());
        const int made = newBullets();
        fresh += made;
        if (made == 0) {
            quietAllocs += frameAllocs;
            ++quietFrames;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::allocationCount() - before - excluded) / n;
    state.counters["bullets_in_flight"] = bullets / n;
    state.counters["new_bullets_per_frame"] = fresh / n;
    // Frames in which no bullet was made: hits, ends, bites and flashes only.
    state.counters["allocs_per_frame_without_new_bullet"] = quietFrames > 0 ? static_cast<double>(quietAllocs) / quietFrames : 0;
    state.counters["zombies"] = static_cast<double>(GameData::Zombies.size());
}

void BM_PlantBattleFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    GameLayer* battle = startBattle(tmp, 0);
    holdWaves();
    for (int k = 0; k < 30; ++k) addZombie(battle, 1 + k % 6, k % 3, 1150.0f - 5 * k);
    keepAlive();
    eng::host::step(300);   // volleys under way, bullets in flight
    runFrames(state);
    eng::host::resetAll();
}
BENCHMARK(BM_PlantBattleFrame)->Unit(benchmark::kMicrosecond);

void BM_PlantBattleHeaviestFrame(benchmark::State& state) {
    eng::testing::TempDir tmp;
    GameLayer* battle = startBattle(tmp, 10);
    const std::vector<int> wave = largestWaveOfLevel30();
    holdWaves();
    placeWave(battle, wave, 1200, 15);
    eng::host::step(80);   // bars in, plants appeared
    state.counters["allocs_per_new_bullet"] = allocsPerNewBullet(battle);
    state.counters["allocs_per_hit_sound"] = allocsPerHitSound();
    startFrenzy(battle);
    eng::host::step(150);   // the frenzy's volleys fill the rows
    runFrames(state, static_cast<size_t>(state.range(0)));   // 700 frames: all inside the frenzy's 1000
    state.counters["frenzy"] = battle->isFrenzy() ? 1 : 0;
    eng::host::resetAll();
}
// Arg: bullets kept in flight (0: as many as the volleys give; 650: topped up before each frame
// with straight shots from the lawn's left edge, outside the timing and the allocation count).
BENCHMARK(BM_PlantBattleHeaviestFrame)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(650)->Iterations(700);

void BM_PlantBattleThousandZombies(benchmark::State& state) {
    eng::testing::TempDir tmp;
    GameLayer* battle = startBattle(tmp, 10);
    // One wave of 1000 zombies, all due at once: the battle spawns them in one frame.
    auto& table = ReadData::getInstance()->getZombiesDataMap();
    table.clear();
    for (int id = 1; id <= ReadData::kMaxWaveRecords; ++id) {
        ZombiesLevelData* e = ZombiesLevelData::create();
        e->id = id;
        e->type = 1 + id % 6;
        e->wave = 1;
        e->delay = 1.6f;
        table.insert(id, e);
    }
    for (int f = 0; f < 200 && GameData::Zombies.size() < static_cast<size_t>(ReadData::kMaxWaveRecords); ++f) eng::host::step(1);
    // Held in reach, standing over the right half of the lawn.
    size_t k = 0;
    for (ZombiesObj* z : GameData::Zombies) {
        z->setPositionX(700 + static_cast<float>(k++ % 55) * 10);
        z->setCurrSpeed(0);
    }
    keepAlive();
    startFrenzy(battle);
    eng::host::step(150);
    runFrames(state);
    state.counters["frenzy"] = battle->isFrenzy() ? 1 : 0;
    state.counters["ended"] = battle->isEnded() ? 1 : 0;
    eng::host::resetAll();
}
BENCHMARK(BM_PlantBattleThousandZombies)->Unit(benchmark::kMicrosecond)->Iterations(300);

int landingSuns(GameLayer* battle) {
    int n = 0;
    for (eng::Node* c : battle->getChildren())
        if (c->getLocalZOrder() == 1001 && dynamic_cast<eng::ui::Button*>(c)) ++n;
    return n;
}

// The bomb on `count` zombies (0: level 30's largest wave): timed is the kill frame (which = 0) or
// the frame the suns land in (which = 1). A lawn without plants, so only the bomb kills.
void bombFrame(benchmark::State& state, int which) {
    eng::testing::TempDir tmp;
    GameLayer* battle = startBattle(tmp, 1);
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 3; ++r) {
            GameData::getInstance()->setIsRemovePlant(true);
            battle->removePlant(c, r);
        }
    std::vector<int> types = largestWaveOfLevel30();
    holdWaves();
    if (state.range(0) > 0) {
        types.clear();
        for (int k = 0; k < state.range(0); ++k) types.push_back(1 + k % 6);
    }
    eng::host::step(80);
    FileData* fd = FileData::getInstance();
    const size_t allocStart = bench::allocationCount();
    size_t excluded = 0;
    double saves = 0, kills = 0, made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        size_t mark = bench::allocationCount();
        placeWave(battle, types, 700, 10);
        fd->setSkillCount(GameLayer::SKILL_BOMB, 1);
        battle->onSkill(GameLayer::SKILL_BOMB);
        eng::host::step(which == 0 ? 29 : 79);   // to the frame before the kills (frame 30) or the landing (80)
        const size_t zombiesBefore = GameData::Zombies.size();
        const int sunsBefore = landingSuns(battle);
        fd->m_storeTimer = 0;
        excluded += bench::allocationCount() - mark;
        state.ResumeTiming();
        eng::host::step(1);
        state.PauseTiming();
        mark = bench::allocationCount();
        kills += static_cast<double>(zombiesBefore - GameData::Zombies.size());
        const int sunsAfter = landingSuns(battle);
        if (sunsAfter > sunsBefore) made += sunsAfter - sunsBefore;
        else saves += sunsBefore - sunsAfter;   // each landed sun stores the save file
        eng::host::step(which == 0 ? 60 : 10);       // the explosion and the suns are done
        excluded += bench::allocationCount() - mark;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["kills"] = kills / n;
    state.counters["suns_made"] = made / n;
    state.counters["saves"] = saves / n;
    state.counters["allocs_in_frame"] = static_cast<double>(bench::allocationCount() - allocStart - excluded) / n;
    eng::host::resetAll();
}
void BM_PlantBombKillFrame(benchmark::State& state) { bombFrame(state, 0); }
void BM_PlantBombSunFrame(benchmark::State& state) { bombFrame(state, 1); }
BENCHMARK(BM_PlantBombKillFrame)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1000)->Iterations(20);
BENCHMARK(BM_PlantBombSunFrame)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1000)->Iterations(20);

}  // namespace
