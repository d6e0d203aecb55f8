// One knife world frame with a full rim (20 stuck knives and 4 fruits, the target spinning, both
// throwers bobbing): the world's own update, the whole engine frame around it (actions, drawing
// visit), and the update in which a thrown knife meets the rim. Allocations are reported per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocCounter.h"
#include "CasualWorldStage.h"
#include "casual/knife/G_KnifeGame.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/data/G_GameRun.h"

namespace {

using Y_Arcade::G_KnifeGame;

// A knife world in play with every rim slot taken.
G_KnifeGame* fullRimWorld(bench::WorldStage& stage) {
    Y_Arcade::G_GameRun::getShared()->m_modeIdx = 9;
    G_KnifeGame* w = G_KnifeGame::create();
    w->setPosition(512, 288);
    stage.scene->addChild(w);
    w->reset();
    for (int i = 0; i < 100 && w->m_gameState != G_KnifeGame::GAME_PLAYING; ++i) eng::host::step(1);
    w->m_knifeLayer->removeAllChildren();
    w->m_fruitLayer->removeAllChildren();
    for (int s = 0; s < G_KnifeGame::kSlotCnt; ++s) {
        float a = static_cast<float>(s * 15 + 7);
        float r = a * 3.14159265f / 180.0f;
        eng::Sprite* n = eng::Sprite::create();
        if (s % 6 == 0) {
            n->setPosition(std::cos(r) * 150, std::sin(r) * 150);
            n->setRotation(std::fmod(450.0f - a, 360.0f));
            w->m_fruitLayer->addChild(n, 0, s % 6);
        } else {
            n->setPosition(std::cos(r) * 120, std::sin(r) * 120);
            n->setRotation(std::fmod(630.0f - a, 360.0f));
            w->m_knifeLayer->addChild(n);
        }
    }
    w->m_knivesLeft = 15;
    return w;
}

void BM_KnifeWorldUpdate_FullRim(benchmark::State& state) {
    bench::WorldStage stage;
    if (!stage.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    G_KnifeGame* w = fullRimWorld(stage);
    for (int i = 0; i < 50; ++i) w->update(0.02f);
    const size_t before = bench::allocationCount();
    for (auto _ : state) w->update(0.02f);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    if (w->m_gameState != G_KnifeGame::GAME_PLAYING) state.SkipWithError("the world left play");
}
BENCHMARK(BM_KnifeWorldUpdate_FullRim)->Unit(benchmark::kMicrosecond);

void BM_KnifeEngineFrame_FullRim(benchmark::State& state) {
    bench::WorldStage stage;
    if (!stage.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    G_KnifeGame* w = fullRimWorld(stage);
    stage.driver->step = [w](float dt) { w->update(dt); };
    eng::host::step(50);
    const size_t before = bench::allocationCount();
    for (auto _ : state) eng::host::step(1);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    if (w->m_gameState != G_KnifeGame::GAME_PLAYING) state.SkipWithError("the world left play");
}
BENCHMARK(BM_KnifeEngineFrame_FullRim)->Unit(benchmark::kMicrosecond);

// The heaviest update of a throw: a knife that has come within reach of a full rim is tested
// against every stuck knife and stops on one (the failed stage is undone after each update). The
// sound record of the hit is where its allocations come from.
void BM_KnifeWorldUpdate_HitOnFullRim(benchmark::State& state) {
    bench::WorldStage stage;
    if (!stage.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    G_KnifeGame* w = fullRimWorld(stage);
    eng::Sprite* knife = w->m_knife[1];
    w->m_spinSpeed = w->m_spinStep = w->m_spinTarget = 0;
    w->m_spinHold = 1 << 30;
    w->m_target->setRotation(22);   // the knife of slot 1 (local 22 degrees) faces the right thrower
    int hits = 0;
    const size_t before = bench::allocationCount();
    for (auto _ : state) {
        w->m_gameState = G_KnifeGame::GAME_PLAYING;
        w->m_throwerState[1] = G_KnifeGame::THROWER_FLYING;
        knife->setVisible(true);
        knife->setPosition(165, 0);
        w->update(0.02f);
        hits += w->m_gameState == G_KnifeGame::GAME_FAILED ? 1 : 0;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocationCount() - before) / double(state.iterations()));
    if (hits != static_cast<int>(state.iterations())) state.SkipWithError("a throw missed the full rim");
}
BENCHMARK(BM_KnifeWorldUpdate_HitOnFullRim)->Unit(benchmark::kMicrosecond);

}  // namespace
