// Cost of flying rewards through the frame loop: a mover stepping along its waypoints, and a whole
// burst of gems from launch until every gem has landed and left.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_FlyGold.h"
#include "framework/G_MoveNode.h"

namespace {

// A mover put back to its first waypoint before every run, so each iteration flies the whole path.
class RewoundMover : public Y_Arcade::G_MoveNode {
public:
    void rewind() {
        m_moveIndex = 0;
        m_moveTime = 0;
        m_moveOver = false;
    }
};

void BM_MoveNodeSmoothUpdate(benchmark::State& state) {
    auto* node = new RewoundMover();
    node->init();
    bench::AllocScope allocs(state);
    for (auto _ : state) {
        node->rewind();
        node->clearActions();
        node->setStart(eng::Vec2(0, 0), 3.0f);
        node->addAction(eng::Vec2(100, 0), 0.2f, false);
        node->addAction(eng::Vec2(600, 400), 0.6f, true);
        for (int i = 0; i < 30; ++i) node->update(0.02f);
        benchmark::DoNotOptimize(node->getPosition());
        if (node->getMoveIndex() < 1) state.SkipWithError("the mover did not fly");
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
    bench::AllocScope allocs(state);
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
