// A tap (touch began and ended) over a screen of 100 / 1 000 groups of 13 nodes (1 300 / 13 000
// nodes): each group holds twelve plain nodes and a swallowing button; the tap lands on the
// top-most button. The events are dispatched directly, without a frame around them. The receivers'
// order is kept while the tree does not change; the second variant changes one node's z before
// every tap (as a busy world does every frame), so each tap orders the receivers afresh.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Input.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "eng/ui/Button.h"

namespace {

void tapOver(benchmark::State& state, bool changeBetweenTaps) {
    const int groups = static_cast<int>(state.range(0)) / 13;
    eng::Director* d = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    int clicks = 0;
    for (int g = 0; g < groups; ++g) {
        eng::Node* group = eng::Node::create();
        group->setPosition(static_cast<float>(g % 10) * 100.0f, static_cast<float>(g / 10 % 5) * 100.0f);
        scene->addChild(group, g % 3);
        for (int i = 0; i < 12; ++i) {
            eng::Node* n = eng::Node::create();
            n->setContentSize(eng::Size{20, 20});
            group->addChild(n, i % 4 - 1);
        }
        eng::ui::Button* b = eng::ui::Button::create();
        b->setContentSize(eng::Size{60, 40});
        b->setPosition(50, 50);
        b->setClickListener([&clicks](eng::Ref*) { ++clicks; });
        group->addChild(b, 2);
    }
    for (int i = 0; i < 3; ++i) d->mainLoop(eng::host::kFrameDt);
    eng::Input* input = eng::Input::shared();
    const eng::Vec2 p{950, 450};   // over the buttons of the last groups
    for (int i = 0; i < 4; ++i) {
        input->dispatchTouch(eng::ui::TouchPhase::Began, 0, p);
        input->dispatchTouch(eng::ui::TouchPhase::Ended, 0, p);
    }
    eng::Node* plain = scene->getChildren().front()->getChildren().front();
    int z = 0;
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            if (changeBetweenTaps) plain->setLocalZOrder(z++ % 2);
            input->dispatchTouch(eng::ui::TouchPhase::Began, 0, p);
            input->dispatchTouch(eng::ui::TouchPhase::Ended, 0, p);
        }
    }
    if (clicks == 0) state.SkipWithError("the tap reached no button");
    eng::host::resetAll();
}
void BM_TouchTap(benchmark::State& state) { tapOver(state, false); }
BENCHMARK(BM_TouchTap)->Arg(1300)->Arg(13000)->Unit(benchmark::kMicrosecond);

void BM_TouchTapAfterTreeChange(benchmark::State& state) { tapOver(state, true); }
BENCHMARK(BM_TouchTapAfterTreeChange)->Arg(1300)->Arg(13000)->Unit(benchmark::kMicrosecond);

}  // namespace
