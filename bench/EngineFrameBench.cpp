// One engine frame with 1 000, 10 000 and 100 000 running nodes, each with one running action (a
// long MoveBy or a RepeatForever of a RotateBy) and a scheduled update.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "eng/Actions.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"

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

    {
        bench::AllocScope allocs(state);
        for (auto _ : state) d->mainLoop(eng::host::kFrameDt);
    }
    state.counters["draw_records"] = static_cast<double>(d->lastDrawList().size());
    eng::host::resetAll();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
