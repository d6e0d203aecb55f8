// Keyed one-shot timers: scheduling one with a key longer than a short string and taking it back
// (with a frame of the one-node scene every 64 calls, as a game runs frames between such calls),
// and looking a key up while 10 / 1 000 other nodes hold timers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"

namespace {

eng::Scene* runningScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance()->runWithScene(scene);
    eng::Director::instance()->mainLoop(eng::host::kFrameDt);
    return scene;
}

void BM_ScheduleOnceLongKey(benchmark::State& state) {
    eng::Scene* scene = runningScene();
    eng::Node* n = eng::Node::create();
    scene->addChild(n);
    const std::string key = "delayed_reward_popup_key";
    int fired = 0;
    long calls = 0;
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            n->scheduleOnce([&fired](float) { ++fired; }, 0.2f, key);
            n->unschedule(key);
            if (++calls % 64 == 0) eng::Director::instance()->mainLoop(eng::host::kFrameDt);
        }
    }
    benchmark::DoNotOptimize(fired);
    eng::host::resetAll();
}
BENCHMARK(BM_ScheduleOnceLongKey);

void BM_TimerLookup(benchmark::State& state) {
    eng::Scene* scene = runningScene();
    std::vector<eng::Node*> nodes;
    for (long i = 0; i < state.range(0); ++i) {
        eng::Node* n = eng::Node::create();
        scene->addChild(n);
        n->scheduleOnce([](float) {}, 100.0f, "idle_timer_of_the_node");
        n->scheduleOnce([](float) {}, 100.0f, "second_timer_of_the_node");
        nodes.push_back(n);
    }
    const std::string key = "second_timer_of_the_node";
    eng::Node* last = nodes.back();
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) benchmark::DoNotOptimize(last->isScheduled(key));
    }
    eng::host::resetAll();
}
BENCHMARK(BM_TimerLookup)->Arg(10)->Arg(1000);

}  // namespace
