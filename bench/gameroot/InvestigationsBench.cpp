// The investigations' share of a frame: the registry ticked with five investigations researching. It should stay
// under 1 µs and allocate nothing.

#include "bench/gameroot/AllocationCounter.h"
#include "bench/gameroot/BenchInvestigations.h"

#include <benchmark/benchmark.h>

namespace {

void BM_InvestigationsTick(benchmark::State& state) {
    Tamsel::Bench::BenchInvestigations ports;
    Platform::DI::DiContainer c;
    ports.Bind(c);
    c.Build();
    auto& investigations = c.Resolve<Tamsel::Brovan::Investigation::IInvestigationSystem>();
    investigations.Initialize();
    Tamsel::Bench::BenchInvestigations::StartAll(investigations);
    const std::int64_t before = Tamsel::Bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        investigations.Tick(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocations"] =
        static_cast<double>(Tamsel::Bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["running"] =
        static_cast<double>(investigations.FindAll([](const auto& each) { return each.Model().InProgress; }).size());
    investigations.Dispose();
}

BENCHMARK(BM_InvestigationsTick)->Unit(benchmark::kNanosecond);

} // namespace
