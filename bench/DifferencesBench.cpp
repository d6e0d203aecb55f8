// Spot-the-differences at its heaviest: the two pictures of an eight-difference level with every
// difference just found (each marker's "true1" still playing), stepped the way the page steps
// them; and one whole engine frame with the page shown in a running round (clock, texts, both
// pictures, the marker armatures). Allocations are reported per frame.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "CasualWorldStage.h"
#include "casual/differences/DifferencesNode.h"
#include "casual/pages/UI_GDifferences.h"
#include "framework/G_File.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_GameRun.h"

namespace {

using Y_Arcade::DifferencesNode;

// Level 5 of the shipped table: picture 6, areas 4-11 (eight differences).
constexpr int kLevel = 5;

void BM_DifferencesPicturesUpdate_AllFound(benchmark::State& state) {
    bench::WorldStage stage;
    Y_Arcade::G_File::initSearchPath(2);
    DifferencesNode* pics[2];
    for (int p = 0; p < 2; ++p) {
        pics[p] = DifferencesNode::create();
        pics[p]->setPosition(272 + 480 * p, 260);
        stage.scene->addChild(pics[p]);
        pics[p]->setLv(kLevel, p == 0);
        for (int i = 0; i < DifferencesNode::kAreaCnt; ++i)
            if (pics[p]->isAreaShown(i)) pics[p]->markFound(i);
    }
    const size_t before = bench::allocationCount();
    for (auto _ : state) {
        for (DifferencesNode* pic : pics) pic->update(0.02f);
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    if (!pics[0]->isAreaShown(4)) state.SkipWithError("the level's picture did not load");
}
BENCHMARK(BM_DifferencesPicturesUpdate_AllFound)->Unit(benchmark::kMicrosecond);

void BM_DifferencesPageFrame(benchmark::State& state) {
    bench::WorldStage stage;
    Y_Arcade::G_File::initSearchPath(2);
    stage.scene->addChild(Y_Arcade::G_UIMgr::getShared());
    Y_Arcade::G_GameRun* run = Y_Arcade::G_GameRun::getShared();
    run->reset();
    run->m_modeIdx = 13;
    run->m_stageIdx = kLevel;
    Y_Arcade::UI_GDifferences* page = Y_Arcade::UI_GDifferences::getShared();
    if (!page) {
        state.SkipWithError("the page did not build");
        return;
    }
    page->setIn(0, false);
    eng::host::step(50);
    const size_t before = bench::allocationCount();
    for (auto _ : state) {
        page->setTimeLeft(100.0f);   // the round never runs out
        eng::host::step(1);
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    if (run->m_runState != Y_Arcade::G_GameRun::RUN_PLAYING) state.SkipWithError("the round left play");
}
BENCHMARK(BM_DifferencesPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
