// Starting actions: one action created, run and stopped (double and float durations), a
// three-action sequence and spawn, and a frame in which a tenth of 1 000 / 10 000 running nodes start a
// short move. Each iteration ends with the autorelease drain a frame would do.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "eng/Actions.h"
#include "eng/AutoreleasePool.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"

namespace {

eng::Node* runningNode() {
    eng::Director* d = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    eng::Node* n = eng::Node::create();
    scene->addChild(n);
    d->mainLoop(eng::host::kFrameDt);
    return n;
}

template <class Make>
void startAndStop(benchmark::State& state, Make make) {
    eng::Node* n = runningNode();
    for (int i = 0; i < 4; ++i) {   // warm the lists
        n->runAction(make());
        n->stopAllActions();
        eng::AutoreleasePool::shared()->drain();
    }
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            n->runAction(make());
            n->stopAllActions();
            eng::AutoreleasePool::shared()->drain();
        }
    }
    eng::host::resetAll();
}

void BM_ActionStartDouble(benchmark::State& state) {
    startAndStop(state, [] { return eng::MoveTo::create(0.3, eng::Vec2{100, 50}); });
}
BENCHMARK(BM_ActionStartDouble);

// A float duration (0.3f) counts as the decimal 0.3.
void BM_ActionStartFloat(benchmark::State& state) {
    volatile float d = 0.3f;
    startAndStop(state, [&d] { return eng::MoveTo::create(d, eng::Vec2{100, 50}); });
}
BENCHMARK(BM_ActionStartFloat);

void BM_SequenceOfThreeStart(benchmark::State& state) {
    startAndStop(state, [] {
        return eng::Sequence::create({eng::MoveTo::create(0.3, eng::Vec2{100, 50}), eng::Delay::create(0.5),
                                      eng::CallFunc::create([] {})});
    });
}
BENCHMARK(BM_SequenceOfThreeStart);

void BM_SpawnOfThreeStart(benchmark::State& state) {
    startAndStop(state, [] {
        return eng::Spawn::create({eng::MoveTo::create(0.3, eng::Vec2{100, 50}), eng::Delay::create(0.5),
                                   eng::CallFunc::create([] {})});
    });
}
BENCHMARK(BM_SpawnOfThreeStart);

// Every frame a tenth of the nodes (a different tenth each frame) start a 0.1 s move.
void BM_TenthOfNodesStartAction(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Director* d = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < count; ++i) {
        eng::Node* n = eng::Node::create();
        scene->addChild(n, i % 7);
        nodes.push_back(n);
    }
    int frame = 0;
    auto oneFrame = [&] {
        for (int i = frame % 10; i < count; i += 10)
            nodes[static_cast<size_t>(i)]->runAction(eng::MoveBy::create(0.1, eng::Vec2{1, 1}));
        ++frame;
        d->mainLoop(eng::host::kFrameDt);
    };
    for (int i = 0; i < 20; ++i) oneFrame();
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) oneFrame();
    }
    eng::host::resetAll();
}
BENCHMARK(BM_TenthOfNodesStartAction)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
