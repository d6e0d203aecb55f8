// The heaviest frames of the snake virus stages: stage 29 late in a round, with about 600 viruses
// (6 main viruses and the pieces they split off every 5 s, piled up after nearly three minutes), a
// safe area shrunk to nothing, 9 snakes, 512 pellets, and the small map redrawn every frame as the
// page does. The world's update and the map's redraw are timed together; the engine's own frame
// (drawing, figures, the autorelease pool) runs untimed in between.
//
// The round is played from its reset until 600 viruses lie on the field, every snake shielded for
// ever so that the load stays put (no deaths, no wear). While timing, the pieces that a split adds
// beyond 600 are taken away again between frames, so every frame sees about 600.
// - SnakeVirusLateFrame: every frame (one in 250 is a split frame, and the 18 after it each make one
//   spare piece for the next split) with its mean, its slowest frame and the heap allocations of
//   all frames and of the steady ones (neither splitting nor making a spare).
// - SnakeVirusSplitFrame: only the frames on which the six main viruses split off 18 new pieces.
// The map icons and the fonts ship with the built resources; stand-in figures for the viruses are
// written to a temporary folder, so the viruses carry the nodes they have in a real round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "AllocCounter.h"
#include "arena/snake/G_ObjVirus.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeGame.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/AnimFixtures.h"
#include "testing/TempDir.h"

namespace {

using Y_Arcade::G_ObjVirus;
using Y_Arcade::G_PlayerSnake;
using Y_Arcade::G_SnakeGame;

constexpr size_t kLoad = 600;

void writeStandIns(const eng::testing::TempDir& dir) {
    eng::arm::ArmatureData thorn = eng::testing::armature("virus_thron", 60);
    for (int i = 0; i < 6; ++i) thorn.animations.push_back(eng::testing::clip("thorn" + std::to_string(i), 30, true));
    eng::arm::ArmatureData core = eng::testing::armature("virus_core", 60);
    for (int l = 0; l < 8; ++l) {
        core.animations.push_back(eng::testing::clip("idle" + std::to_string(l), 30, true));
        core.animations.push_back(eng::testing::clip("hit" + std::to_string(l), 12, false));
    }
    eng::arm::ArmatureData burst = eng::testing::armature("virus_die", 60);
    for (int i = 0; i < 4; ++i) burst.animations.push_back(eng::testing::clip("die" + std::to_string(i), 20, false));
    eng::testing::writeArmatureFile(dir.file("ani/virus_thron.ExportJson"), {thorn});
    eng::testing::writeArmatureFile(dir.file("ani/virus_core.ExportJson"), {core});
    eng::testing::writeArmatureFile(dir.file("ani/virus_die.ExportJson"), {burst});
}

// A stage-29 round played up to the load, with its small map.
class LateVirusRound {
public:
    LateVirusRound() {
        eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
        writeStandIns(m_res);
        eng::Files::shared()->addSearchPath(m_res.path(), true);
        eng::Files::shared()->setWritablePath(m_writable.path());
        Y_Arcade::G_GC::getShared()->unload();
        Y_Arcade::G_GC::getShared()->load();
        Y_Arcade::G_GameRun* run = Y_Arcade::G_GameRun::getShared();
        run->m_modeIdx = 1;
        run->m_stageIdx = 29;
        run->m_adOffer = true;
        run->m_runState = Y_Arcade::G_GameRun::RUN_PLAYING;
        eng::Scene* scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);

        world = G_SnakeGame::create();
        scene->addChild(world, 10);
        world->setWorldSize({3072, 3072});
        world->setShowPosition(1536, 1536);
        world->reset(9, 512);
        map = eng::Node::create();
        map->setContentSize({192, 192});
        scene->addChild(map, 20);
        for (int i = 0; i < 9; ++i) {
            G_PlayerSnake* s = world->getPlayer(i);
            s->getTimer(G_PlayerSnake::TIMER_SHIELD)->m_duration = -1;
        }
        while (world->getVirusLayer()->getChildrenCount() < static_cast<ssize_t>(kLoad) && m_frame < 20000) frame();
    }
    ~LateVirusRound() {
        world->removeFromParent();
        map->removeFromParent();
        Y_Arcade::G_GameRun::getShared()->m_stageIdx = 0;
        eng::host::resetAll();
    }

    // One page frame: the hero steered round the field, the world's update and the map's redraw.
    void frame() {
        G_PlayerSnake* hero = world->getPlayer(0);
        if (m_frame % 10 == 0) {
            const eng::Vec2 goals[] = {{700, 700}, {2400, 700}, {2400, 2400}, {700, 2400}};
            hero->setAngle(Y_Arcade::G_Tools::getAngle_Hor_R(hero->getHeadPos(), goals[(m_frame / 300) % 4]), true);
        }
        world->update(0.02f);
        world->updateSmallMap(map);
        ++m_frame;
    }
    // Whether the next update splits the main viruses.
    bool splitsNext() {
        for (eng::Node* n : world->getVirusLayer()->getChildren()) {
            auto* v = static_cast<G_ObjVirus*>(n);
            const Y_Arcade::G_Timer& t = v->getSplitTimer();
            if (v->isMain() && t.m_elapsed + static_cast<double>(0.02f) >= t.m_duration) return true;
        }
        return false;
    }
    // Untimed: the engine's frame, and the newest pieces beyond the load taken away.
    void between() {
        eng::host::step(1);
        while (world->getVirusLayer()->getChildrenCount() > static_cast<ssize_t>(kLoad))
            world->getVirusLayer()->getChildren().back()->removeFromParent();
    }
    size_t viruses() { return static_cast<size_t>(world->getVirusLayer()->getChildrenCount()); }

    G_SnakeGame* world = nullptr;
    eng::Node* map = nullptr;

private:
    eng::testing::TempDir m_res;
    eng::testing::TempDir m_writable;
    int m_frame = 0;
};

double microsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

void BM_SnakeVirusLateFrame(benchmark::State& state) {
    LateVirusRound round;
    size_t allocs = 0, steadyAllocs = 0;
    int64_t frames = 0, steadyFrames = 0;
    double slowest = 0;
    for (auto _ : state) {
        bool split = round.splitsNext();
        size_t spares = round.world->getSpareViruses().size();
        size_t before = bench::allocationCount();
        auto t0 = std::chrono::steady_clock::now();
        round.frame();
        slowest = std::max(slowest, microsSince(t0));
        size_t used = bench::allocationCount() - before;
        allocs += used;
        ++frames;
        if (!split && round.world->getSpareViruses().size() <= spares) {
            steadyAllocs += used;
            ++steadyFrames;
        }
        state.PauseTiming();
        round.between();
        state.ResumeTiming();
    }
    state.counters["viruses"] = static_cast<double>(round.viruses());
    state.counters["slowest_us"] = slowest;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["allocs_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0;
    state.counters["map_icons"] = static_cast<double>(round.map->getChildrenCount());
}
BENCHMARK(BM_SnakeVirusLateFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_SnakeVirusSplitFrame(benchmark::State& state) {
    LateVirusRound round;
    size_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (!round.splitsNext()) {
            round.frame();
            round.between();
        }
        size_t before = bench::allocationCount();
        state.ResumeTiming();
        round.frame();
        state.PauseTiming();
        allocs += bench::allocationCount() - before;
        ++frames;
        round.between();
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["viruses"] = static_cast<double>(round.viruses());
}
BENCHMARK(BM_SnakeVirusSplitFrame)->Iterations(12)->Unit(benchmark::kMicrosecond);

}  // namespace
