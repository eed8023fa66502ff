// One frame of the walk (end last frame's job, move on the units whose segment ended, place every unit) for
// 100, 1000 and 2500 walking units, with the job serial and parallel. The second argument is the length of
// the legs in tenths of a world unit: 20 (two cells, about a second a leg, as the city's paths turn every
// few cells) and 5 (a stress case: a segment ends for one unit in twenty every frame).

#include "bench/walk/BenchUnit.h"
#include "Platform/Engine/World.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Tamsel::Walk;
using Tamsel::Walk::Bench::BenchUnit;
using Platform::Jobs::JobExecution;

void WalkFrame(benchmark::State& state, JobExecution execution) {
    const int count = static_cast<int>(state.range(0));
    const float leg = static_cast<float>(state.range(1)) / 10.0f;
    Platform::Engine::World world;
    UnitWalkSystem system;
    system.SetJobExecution(execution);
    system.Initialize(0.0);
    std::vector<std::unique_ptr<BenchUnit>> units;
    for (int i = 0; i < count; ++i) {
        units.push_back(std::make_unique<BenchUnit>(world, i, leg));
        units.back()->walk.Initialize(system);
        units.back()->walk.MoveWithPath(units.back()->path);
    }
    // Into the walks, so that segments end on every frame.
    for (int frame = 0; frame < 30; ++frame) {
        system.EndJob();
        system.ProcessEvents();
        system.StartJob(1.0f / 60.0f);
    }
    for (auto _ : state) {
        system.EndJob();
        system.ProcessEvents();
        system.StartJob(1.0f / 60.0f);
    }
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["active"] = system.ActiveUnitCount();
}

void BM_WalkFrameSerial(benchmark::State& state) { WalkFrame(state, JobExecution::Serial); }
void BM_WalkFrameParallel(benchmark::State& state) { WalkFrame(state, JobExecution::Parallel); }

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"units", "leg"})->Unit(benchmark::kMicrosecond);
    for (int leg : {20, 5})
        for (int units : {100, 1000, 2500}) b->Args({units, leg});
}

BENCHMARK(BM_WalkFrameSerial)->Apply(Sizes);
BENCHMARK(BM_WalkFrameParallel)->Apply(Sizes);

} // namespace
