// A zone's timed jobs: their duration from the zone's row or the game's provider, the zone view told when work
// starts and ends, each job's events passed on to the listener its creator gave, and nothing told once the
// zone has gone.

#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobDurationProvider.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobSpeedFactorService.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

namespace Tamsel::Zones::Testing {
namespace {

using Platform::Engine::LogCapture;
using TimedJobs::TimedJobController;

// Writes to the same trace as the zone view, so the order between the two can be checked. The name
// tells apart the listeners of different jobs.
struct Worker : TimedJobs::ITimedJobEventsListener {
    Worker(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void OnJobStarted(TimedJobController& job) override { trace(name + " started " + std::to_string(job.Id())); }
    void OnJobProgress(TimedJobController& job) override { trace(name + " progress " + Number(job.Progress())); }
    void OnJobFinished(TimedJobController& job) override { trace(name + " finished " + std::to_string(job.Id())); }
    Trace& trace;
    std::string name;
};

// Mixes both arguments into the result so that a test can see each was passed: type 1 at level 2
// gives 102, type 0 gives 2.
struct Durations : TimedJobs::ITimedJobDurationProvider {
    float GetJobDuration(ZoneController& zone, std::int32_t type) override {
        return 100.0f * static_cast<float>(type) + static_cast<float>(zone.Model().level);
    }
};

struct Speed : TimedJobs::ITimedJobSpeedFactorService {
    float GetSpeedFactor() override { return 2.0f; }
};

// At level 2 the job duration is the second entry, 8. The build duration of 10 and the level 1
// entry of 5 differ from it, so reading the wrong list or level would show.
ZoneController& Office(ZonesTestContext& context) {
    context.Row("OFFICE", 3, {10.0f}).jobDuration = {5.0f, 8.0f};
    return context.Zone("OFFICE_01", "OFFICE", 2);
}

TEST(ZoneTimedJobsTest, WithoutAProviderAJobOfATypeIsLoggedAndTakesTheRowsDurationAtTheZonesLevel) {
    ZonesTestContext context;
    ZoneTimedJobsSubController& jobs = Office(context).TimedJobs();
    auto speed = std::make_shared<Speed>();
    // Both ways of creating a job by type must fall back alike. The fallback ignores the type and
    // logs an error, yet still returns a usable job.
    for (bool withSpeed : {false, true}) {
        LogCapture log;
        auto job = withSpeed ? jobs.CreateJobWithSpeedFactor(nullptr, 0, speed) : jobs.CreateJob(nullptr, 0);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->Model().duration, 8.0f) << withSpeed;
        EXPECT_TRUE(log.Contains("The optionalJobDurationProvider hasn't been injected. Using the default job creator.",
                                 Platform::Engine::LogType::Error));
        job->Start();
        job->Tick(1.0f);
        // One second of ticking counts as one; had the factor of 2 been applied, it would be 2.
        EXPECT_EQ(job->Model().timeElapsed, 1.0f) << "the speed service is not used without a provider";
    }
}

TEST(ZoneTimedJobsTest, AProviderGivesTheDurationOfTheTypeAndTheSpeedServiceIsUsed) {
    // Declared before the context because the container keeps a reference to it.
    Durations durations;
    ZonesTestContext context([&durations](Platform::DI::DiContainer& c) {
        c.Bind<TimedJobs::ITimedJobDurationProvider>().FromInstance(durations);
    });
    ZoneTimedJobsSubController& jobs = Office(context).TimedJobs();
    LogCapture log;
    EXPECT_EQ(jobs.CreateJob(nullptr, 1)->Model().duration, 102.0f);
    auto fast = jobs.CreateJobWithSpeedFactor(nullptr, 0, std::make_shared<Speed>());
    EXPECT_EQ(fast->Model().duration, 2.0f);
    fast->Start();
    // Half a second at factor 2 counts as one second, which is still short of the duration of 2,
    // so the job is not finished when it is read.
    fast->Tick(0.5f);
    EXPECT_EQ(fast->Model().timeElapsed, 1.0f);
    // Leaving out the type bypasses the provider: it would have given a value of 100 times the
    // type plus 2, not 8.
    EXPECT_EQ(jobs.CreateJob(nullptr)->Model().duration, 8.0f) << "without a type: the row's duration";
    EXPECT_EQ(log.Count(Platform::Engine::LogType::Error), 0u);
}

TEST(ZoneTimedJobsTest, TheZoneViewAndEachJobsOwnListenerAreToldInOrderUntilTheJobEnds) {
    ZonesTestContext context;
    ZoneController& zone = Office(context);
    ZoneTimedJobsSubController& jobs = zone.TimedJobs();
    auto& system = context.container.Resolve<TimedJobs::ITimedJobsSystem>();
    Worker anna(context.trace, "anna"), bert(context.trace, "bert");
    // The duration is given outright, so neither the row nor a provider decides it; 4 seconds make
    // the two ticks below come to exactly one half and the end.
    auto first = jobs.CreateJob(&anna, 4.0f, {});
    auto second = jobs.CreateJob(&bert);
    EXPECT_EQ(jobs.FindListener(first->Id()), &anna);
    EXPECT_EQ(jobs.FindListener(second->Id()), &bert);
    // Creating the zone and binding its view may already have written lines; the comparison below
    // needs only those of the job.
    context.trace.lines.clear();

    first->Start();
    system.Tick(2.0f);
    system.Tick(2.0f);
    // The view hears of the start and of the end before the job's listener does. The tick that
    // completes the job reports the finish and no progress of 1. Bert's job was created but not
    // started, so the ticks leave no line for it.
    EXPECT_EQ(context.trace.lines, (Strings{"OFFICE_01 OnUseStarted", "anna started 1", "anna progress 0.5",
                                            "OFFICE_01 OnUseFinished", "anna finished 1"}));
    EXPECT_EQ(jobs.FindListener(first->Id()), nullptr) << "forgotten once finished";
    EXPECT_EQ(system.Find(first->Id()), nullptr);

    context.trace.lines.clear();
    // Takes away only the listener: the job can still be started and finished, and the zone view
    // is still told.
    jobs.UnregisterJob(*second);
    second->Start();
    second->Finish();
    EXPECT_EQ(context.trace.lines, (Strings{"OFFICE_01 OnUseStarted", "OFFICE_01 OnUseFinished"}))
        << "a job without a registered listener reaches only the view";
}

TEST(ZoneTimedJobsTest, AJobThatOutlivesItsZoneTellsNobody) {
    ZonesTestContext context;
    ZoneTimedJobsSubController& jobs = Office(context).TimedJobs();
    auto& system = context.container.Resolve<TimedJobs::ITimedJobsSystem>();
    Worker anna(context.trace, "anna");
    auto job = jobs.CreateJob(&anna, 4.0f, {});
    job->Start();
    // The job was started first and stays in the jobs system, so the ticks below still reach it
    // after the zone is removed.
    context.zones().Remove("OFFICE_01");
    context.trace.lines.clear();
    system.Tick(1.0f);
    // 1 + 5 seconds pass the duration of 4. The job ends as usual, but its listener is gone, so
    // neither Anna nor the zone view gets a line.
    system.Tick(5.0f);
    EXPECT_TRUE(job->IsFinished());
    EXPECT_EQ(job->Listener(), nullptr);
    EXPECT_TRUE(context.trace.lines.empty());
}

} // namespace
} // namespace Tamsel::Zones::Testing
