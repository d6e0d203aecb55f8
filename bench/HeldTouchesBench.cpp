// One engine frame while N touch ids are held down and never lifted (a stuck script or a broken
// driver), over a scene whose full-screen listener claims every touch: in the frame one held
// finger moves, so does the newest held id, and a fresh id taps. The held ids were put down in one
// frame before the run. The live touches are capped, so 40 000 held ids cost a frame no more than
// 1 000 do; the log lines of the dropped fingers go to a sink that keeps nothing.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "eng/Director.h"
#include "eng/Input.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/TouchListener.h"
#include "eng/host.h"

namespace {

void BM_HeldTouchesFrame(benchmark::State& state) {
    const int held = static_cast<int>(state.range(0));
    eng::setLogSink([](const std::string&) {});
    eng::Director* d = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    long moves = 0;
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->onBegan = [](eng::Touch*, eng::Event*) { return true; };
    listener->onMoved = [&moves](eng::Touch*, eng::Event*) { ++moves; };
    eng::Input* input = eng::Input::shared();
    input->addTouchListener(listener, layer);
    d->mainLoop(eng::host::kFrameDt);
    for (int id = 1; id <= held; ++id) input->queueTouch(eng::ui::TouchPhase::Began, id, eng::Vec2{512, 288});
    d->mainLoop(eng::host::kFrameDt);
    for (int i = 0; i < 3; ++i) d->mainLoop(eng::host::kFrameDt);

    int finger = 0;
    const eng::Vec2 p{500, 300};
    {
        bench::AllocScope allocs(state);
        for (auto _ : state) {
            input->queueTouch(eng::ui::TouchPhase::Moved, 1 + finger++ % 10, p);
            input->queueTouch(eng::ui::TouchPhase::Moved, held, p);
            input->queueTouch(eng::ui::TouchPhase::Began, held + 1, p);
            input->queueTouch(eng::ui::TouchPhase::Ended, held + 1, p);
            d->mainLoop(eng::host::kFrameDt);
        }
    }
    state.counters["live"] = static_cast<double>(input->liveCount());
    if (moves == 0) state.SkipWithError("no held finger moved");
    eng::host::resetAll();
    eng::setLogSink(nullptr);
}
BENCHMARK(BM_HeldTouchesFrame)->Arg(10)->Arg(1000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace
