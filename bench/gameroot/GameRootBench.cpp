// One frame of the game root (the tick of every game system in its order) of the composed game, as the runner
// plays it: the demo city over the shipped data after the boot against the local game server, its investigations
// researching, with 0 and 500 clients come in through the clients' registry; and with 0 and 500 timed jobs
// running, each told to a zone's listener that hands it on to the job's worker. The goal is under 50 µs with
// 500 people. "allocations" counts what one frame allocates.

#include "bench/gameroot/AllocationCounter.h"
#include "bench/gameroot/BenchInvestigations.h"
#include "bench/gameroot/ComposedGame.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using Tamsel::Bench::ComposedGame;
using Tamsel::TimedJobs::TimedJobController;

constexpr float frameTime = 1.0f / 60.0f;
// Frames measured: one run of each case, since each boots a game.
constexpr int measuredFrames = 3000;

// The person doing a job.
class Worker : public Tamsel::TimedJobs::ITimedJobEventsListener {
public:
    void OnJobStarted(TimedJobController&) override {}
    void OnJobProgress(TimedJobController&) override { ++progress; }
    void OnJobFinished(TimedJobController&) override {}
    std::int64_t progress = 0;
};

// A zone's side of its jobs: each job's events handed on to the listener its creator gave.
class ZoneJobs : public Tamsel::TimedJobs::ITimedJobEventsListener {
public:
    void OnJobStarted(TimedJobController& job) override { Find(job).OnJobStarted(job); }
    void OnJobProgress(TimedJobController& job) override { Find(job).OnJobProgress(job); }
    void OnJobFinished(TimedJobController& job) override { Find(job).OnJobFinished(job); }
    Tamsel::TimedJobs::ITimedJobEventsListener& Find(TimedJobController& job) { return *listenersByJob.at(job.Id()); }
    std::unordered_map<std::int32_t, Tamsel::TimedJobs::ITimedJobEventsListener*> listenersByJob;
};

// Every investigation started, its parents or not, so that each one's tick is paid.
std::int64_t StartInvestigations(ComposedGame& game) {
    auto& investigations = game.game->Resolve<Tamsel::Brovan::Investigation::IInvestigationSystem>();
    Tamsel::Bench::BenchInvestigations::StartAll(investigations);
    return static_cast<std::int64_t>(
        investigations.FindAll([](const auto& each) { return each.Model().InProgress; }).size());
}

// Times the game root's frames; people and jobs are counted at the end.
void MeasureFrames(benchmark::State& state, ComposedGame& game) {
    // Into the play, so that the people are on their way.
    for (int frame = 0; frame < 60; ++frame) game.root->Tick(frameTime);
    const std::int64_t before = Tamsel::Bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        game.root->Tick(frameTime);
        ++frames;
    }
    state.counters["allocations"] =
        static_cast<double>(Tamsel::Bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["people"] = static_cast<double>(game.People());
}

void BM_GameRootFrame(benchmark::State& state) {
    ComposedGame game(static_cast<int>(state.range(0)));
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    state.counters["researching"] = static_cast<double>(StartInvestigations(game));
    MeasureFrames(state, game);
}

BENCHMARK(BM_GameRootFrame)
    ->ArgName("clients")
    ->Arg(0)
    ->Arg(500)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_GameRootFrameWithTimedJobs(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ComposedGame game;
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    auto& jobs = game.game->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>();
    ZoneJobs zones[10];
    std::vector<Worker> workers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ZoneJobs& zone = zones[i % 10];
        // Long enough to run through the whole measurement.
        auto job = jobs.Create(1.0e9f, {}, &zone);
        zone.listenersByJob[job->Id()] = &workers[static_cast<std::size_t>(i)];
        job->Start();
    }
    MeasureFrames(state, game);
    state.counters["running"] = static_cast<double>(jobs.CurrentJobs().size());
}

BENCHMARK(BM_GameRootFrameWithTimedJobs)
    ->ArgName("jobs")
    ->Arg(0)
    ->Arg(500)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);

} // namespace
