// Cost of flying rewards through the frame loop: a mover stepping along its waypoints, and a whole
// burst of gems from launch until every gem has landed and left.
#include <benchmark/benchmark.h>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_FlyGold.h"
#include "framework/G_MoveNode.h"

namespace {

void BM_MoveNodeSmoothUpdate(benchmark::State& state) {
    auto* node = new Y_Arcade::G_MoveNode();
    node->init();
    for (auto _ : state) {
        node->clearActions();
        node->setStart(eng::Vec2(0, 0), 3.0f);
        node->addAction(eng::Vec2(100, 0), 0.2f, false);
        node->addAction(eng::Vec2(600, 400), 0.6f, true);
        for (int i = 0; i < 30; ++i) node->update(0.02f);
        benchmark::DoNotOptimize(node->getPosition());
    }
    state.SetItemsProcessed(state.iterations() * 30);
    node->release();
}
BENCHMARK(BM_MoveNodeSmoothUpdate);

void BM_FlyGoldBurst(benchmark::State& state) {
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance()->runWithScene(scene);
    eng::Director::instance()->mainLoop(eng::host::kFrameDt);
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Y_Arcade::G_FlyGold::flyGolds_boom(layer, eng::Vec2(512, 288), eng::Vec2(60, 540), count);
        int frames = 0;
        while (layer->getChildrenCount() > 0 && frames < 200) {
            eng::Director::instance()->mainLoop(eng::host::kFrameDt);
            ++frames;
        }
        benchmark::DoNotOptimize(frames);
    }
    state.SetItemsProcessed(state.iterations() * count);
    eng::host::resetAll();
}
BENCHMARK(BM_FlyGoldBurst)->Arg(8)->Arg(32);

}  // namespace
