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

namespace {
std::atomic<size_t> g_allocations{0};

void* countedAlloc(size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
}  // namespace

// GCC pairs the inlined malloc with these frees and warns; they do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
    if (void* p = countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) {
    if (void* p = countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
        const size_t before = g_allocations.load(std::memory_order_relaxed);
        d->mainLoop(eng::host::kFrameDt);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["draw_records"] = static_cast<double>(d->lastDrawList().size());
    eng::host::resetAll();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
