// Cost of the hit-zone test of the sword arena: a separating-axis test between two convex
// quadrilaterals that overlap (every axis tested) and that are apart (early exit), and moving a zone
// into world space.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "framework/G_Polygon.h"

namespace {

Y_Arcade::G_Polygon box(float x, float y, float w, float h) {
    Y_Arcade::G_Polygon p;
    p.addPoint({x, y});
    p.addPoint({x + w, y + 0.3f * h});
    p.addPoint({x + w, y + h});
    p.addPoint({x - 0.2f * w, y + h});
    return p;
}

void BM_PolygonSatOverlapping(benchmark::State& state) {
    const auto a = box(0, 0, 40, 80), b = box(20, 30, 60, 20);
    bench::AllocScope allocs(state);
    for (auto _ : state) benchmark::DoNotOptimize(Y_Arcade::G_Polygon::sat(a, b));
}
BENCHMARK(BM_PolygonSatOverlapping);

void BM_PolygonSatApart(benchmark::State& state) {
    const auto a = box(0, 0, 40, 80), b = box(200, 30, 60, 20);
    bench::AllocScope allocs(state);
    for (auto _ : state) benchmark::DoNotOptimize(Y_Arcade::G_Polygon::sat(a, b));
}
BENCHMARK(BM_PolygonSatApart);

void BM_PolygonMoveAndBox(benchmark::State& state) {
    auto a = box(0, 0, 40, 80);
    bench::AllocScope allocs(state);
    for (auto _ : state) {
        a.move({0.5f, -0.5f});
        benchmark::DoNotOptimize(a.getBoundingBox());
    }
}
BENCHMARK(BM_PolygonMoveAndBox);

}  // namespace
