// The visit's child order under change: a still frame over many siblings, the same frame after one
// sibling changed its z, and a frame that adds one sibling and removes the oldest.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"

namespace {

eng::Scene* sceneWithSiblings(int count) {
    eng::Director* d = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    for (int i = 0; i < count; ++i) {
        eng::Node* n = eng::Node::create();
        n->setPosition(static_cast<float>(i % 1024), static_cast<float>(i / 1024));
        scene->addChild(n, i % 7);
    }
    for (int i = 0; i < 3; ++i) d->mainLoop(eng::host::kFrameDt);
    return scene;
}

void BM_SiblingsStillFrame(benchmark::State& state) {
    sceneWithSiblings(static_cast<int>(state.range(0)));
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) eng::Director::instance()->mainLoop(eng::host::kFrameDt);
    }
    eng::host::resetAll();
}
BENCHMARK(BM_SiblingsStillFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One sibling (a different one each frame) takes a new z before the frame.
void BM_SiblingsOneZChangeFrame(benchmark::State& state) {
    eng::Scene* scene = sceneWithSiblings(static_cast<int>(state.range(0)));
    const std::vector<eng::Node*> kids = scene->childrenSnapshot();
    size_t next = 0;
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            eng::Node* n = kids[next];
            next = (next + 7919) % kids.size();
            n->setLocalZOrder((n->getLocalZOrder() + 3) % 7);
            eng::Director::instance()->mainLoop(eng::host::kFrameDt);
        }
    }
    eng::host::resetAll();
}
BENCHMARK(BM_SiblingsOneZChangeFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each frame one new sibling arrives (z 0..6 in turn) and the oldest one leaves.
void BM_SiblingsSpawnAndRemoveFrame(benchmark::State& state) {
    eng::Scene* scene = sceneWithSiblings(static_cast<int>(state.range(0)));
    int z = 0;
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            eng::Node* n = eng::Node::create();
            scene->addChild(n, z);
            z = (z + 1) % 7;
            scene->getChildren().front()->removeFromParent();
            eng::Director::instance()->mainLoop(eng::host::kFrameDt);
        }
    }
    eng::host::resetAll();
}
BENCHMARK(BM_SiblingsSpawnAndRemoveFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
