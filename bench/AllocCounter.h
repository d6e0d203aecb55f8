// Heap allocations of the benchmark program, counted through a replaced global operator new.
#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {
size_t allocationCount();

// Counts the allocations made while a benchmark loop runs and reports them per iteration as
// "allocs_per_iter". Start it right before the loop; work done with the timing paused still
// counts unless it runs through untimed().
class AllocScope {
public:
    explicit AllocScope(benchmark::State& state) : m_state(state), m_start(allocationCount()) {}
    ~AllocScope() {
        const double iters = m_state.iterations() > 0 ? double(m_state.iterations()) : 1.0;
        m_state.counters["allocs_per_iter"] = double(allocationCount() - m_start - m_excluded) / iters;
    }
    // Runs untimed set-up inside the loop; its allocations are left out of the figure.
    template <class F>
    void untimed(F&& f) {
        m_state.PauseTiming();
        const size_t before = allocationCount();
        f();
        m_excluded += allocationCount() - before;
        m_state.ResumeTiming();
    }

private:
    benchmark::State& m_state;
    size_t m_start;
    size_t m_excluded = 0;
};
}  // namespace bench
