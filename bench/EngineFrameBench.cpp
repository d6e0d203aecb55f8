// One engine frame with 10 000 running nodes, each with one running action (a long MoveBy or a
// RepeatForever of a RotateBy) and a scheduled update. Heap allocations are counted through a
// replaced global operator new and reported per steady-state frame ("allocs_per_frame").
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "eng/Actions.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "AllocCounter.h"


namespace {

class BenchNode : public eng::Node {
public:
    ENG_CREATE(BenchNode)
    void update(float dt) override { m_time += dt; }

protected:
    BenchNode() = default;

private:
    float m_time = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Director* d = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->mainLoop(eng::host::kFrameDt);
    for (int i = 0; i < count; ++i) {
        BenchNode* n = BenchNode::create();
        n->setPosition(static_cast<float>(i % 1024), static_cast<float>(i / 1024) * 10.0f);
        n->setContentSize(eng::Size{8, 8});
        if (i % 2)
            n->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 360)));
        else
            n->runAction(eng::MoveBy::create(1e6, eng::Vec2{1, 0}));
        n->scheduleUpdate();
        scene->addChild(n, i % 7);
    }
    for (int i = 0; i < 3; ++i) d->mainLoop(eng::host::kFrameDt);   // first sort, pool drain, buffers sized

    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = bench::allocationCount();
        d->mainLoop(eng::host::kFrameDt);
        allocations += bench::allocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["draw_records"] = static_cast<double>(d->lastDrawList().size());
    eng::host::resetAll();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
