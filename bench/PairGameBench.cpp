// The pair board: the search for a first possible match on a full 6 x 11 board (as dealt in mode
// 10, and a full board on which nothing matches, so every same-kind pair is tried), and one frame
// of a board at rest (the board's own update, and the whole engine frame around it).
// Allocations are reported per call or frame.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "CasualWorldStage.h"
#include "casual/pair/G_ObjPair.h"
#include "casual/pair/G_PairGame.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"

namespace {

using Y_Arcade::G_PairGame;

G_PairGame* modeTenBoard(bench::WorldStage& stage) {
    Y_Arcade::G_GameRun::getShared()->m_modeIdx = 10;
    Y_Arcade::G_GameRun::getShared()->m_runState = 0;
    G_PairGame* b = G_PairGame::create();
    b->setPosition(562, 278);
    stage.scene->addChild(b);
    b->reset();
    return b;
}

void reportAllocs(benchmark::State& state, size_t before) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
}

void BM_PairCheckCanPair_Dealt(benchmark::State& state) {
    bench::WorldStage stage;
    G_PairGame* b = modeTenBoard(stage);
    const size_t before = bench::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(b->checkCanPair());
    reportAllocs(state, before);
}
BENCHMARK(BM_PairCheckCanPair_Dealt)->Unit(benchmark::kMicrosecond);

// Every cell full; the border tiles each of a kind of its own, the inner 4 x 9 tiles in five
// kinds laid so that no two neighbours share one: about 130 same-kind pairs, none connected.
void BM_PairCheckCanPair_FullNoMatch(benchmark::State& state) {
    bench::WorldStage stage;
    G_PairGame* b = modeTenBoard(stage);
    int own = 100;
    for (int r = 0; r < G_PairGame::kRowMax; ++r) {
        for (int c = 0; c < G_PairGame::kColMax; ++c) {
            bool border = r == 0 || c == 0 || r == G_PairGame::kRowMax - 1 || c == G_PairGame::kColMax - 1;
            b->getTile(r, c)->reset(0, border ? own++ : (r + 2 * c) % 5);
        }
    }
    if (b->checkCanPair()) state.SkipWithError("the board has a match");
    const size_t before = bench::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(b->checkCanPair());
    reportAllocs(state, before);
}
BENCHMARK(BM_PairCheckCanPair_FullNoMatch)->Unit(benchmark::kMicrosecond);

void BM_PairBoardUpdate_Resting(benchmark::State& state) {
    bench::WorldStage stage;
    G_PairGame* b = modeTenBoard(stage);
    for (int i = 0; i < 30; ++i) b->update(0.02f);
    const size_t before = bench::allocationCount();
    for (auto _ : state) b->update(0.02f);
    reportAllocs(state, before);
    if (b->m_tilesLeft != 66) state.SkipWithError("the board is not at rest");
}
BENCHMARK(BM_PairBoardUpdate_Resting)->Unit(benchmark::kMicrosecond);

void BM_PairEngineFrame_Resting(benchmark::State& state) {
    bench::WorldStage stage;
    G_PairGame* b = modeTenBoard(stage);
    stage.driver->step = [b](float dt) { b->update(dt); };
    eng::host::step(30);
    const size_t before = bench::allocationCount();
    for (auto _ : state) eng::host::step(1);
    reportAllocs(state, before);
}
BENCHMARK(BM_PairEngineFrame_Resting)->Unit(benchmark::kMicrosecond);

}  // namespace
