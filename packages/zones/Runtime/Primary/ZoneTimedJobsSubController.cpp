/*
 * Creates timed jobs for a zone and stands between them and the callers' listeners. Each job is
 * created with this object as its listener, while the caller's own listener is stored in a map
 * under the job's id. Events arrive here, go to the zone's view on start and finish, and are then
 * passed to the stored listener. The finish event removes the entry, and Dispose cuts the link for
 * jobs that are still registered.
 */
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobDurationProvider.h"
#include "packages/timed-jobs/Runtime/Secondary/IZoneTimedJobEffectsService.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Zones {

using TimedJobs::ITimedJobEventsListener;
using TimedJobs::TimedJobController;
using TimedJobs::TimedJobEffects;

ZoneTimedJobsSubController::ZoneTimedJobsSubController(
    ZoneController& zone, TimedJobs::ITimedJobsSystem& jobsSystem,
    TimedJobs::IZoneTimedJobEffectsService& effectsService,
    TimedJobs::ITimedJobDurationProvider* optionalJobDurationProvider)
    : ZoneSubController(zone), jobsSystem(jobsSystem), effectsService(effectsService),
      optionalJobDurationProvider(optionalJobDurationProvider) {}

ZoneTimedJobsSubController::~ZoneTimedJobsSubController() = default;

// Only jobs that still have this object as their listener are changed; one given another listener
// since then keeps it. The map is cleared last because the loop takes the job ids from it.
void ZoneTimedJobsSubController::Dispose() {
    // A job outlives its zone in the registry: it must not tell a zone that is gone.
    for (const auto& [jobId, listener] : listenersByJob)
        if (Job job = jobsSystem.Find(jobId); job && job->Listener() == this) job->SetListener(nullptr);
    listenersByJob.clear();
}

// With row durations {5, 8}, level 2 gives 8, level 4 also gives 8 as the last value, and level 0
// gives 0.
float ZoneTimedJobsSubController::GetZoneJobDuration() const { return zone.Model().GetJobDuration(zone.Model().level); }

TimedJobEffects ZoneTimedJobsSubController::CreateJobEffects() { return effectsService.CreateEffects(zone); }

// Logs on each call that finds no provider, so every fallback job leaves its own error line.
bool ZoneTimedJobsSubController::HasProvider() const {
    if (optionalJobDurationProvider) return true;
    Platform::Engine::Log::Error(
        "The optionalJobDurationProvider hasn't been injected. Using the default job creator.");
    return false;
}

ZoneTimedJobsSubController::Job ZoneTimedJobsSubController::CreateJob(ITimedJobEventsListener* listener) {
    return CreateJob(listener, GetZoneJobDuration(), CreateJobEffects());
}

ZoneTimedJobsSubController::Job ZoneTimedJobsSubController::CreateJob(ITimedJobEventsListener* listener,
                                                                      std::int32_t type) {
    // The fallback ignores the type, as the row has one duration per level.
    if (!HasProvider()) return CreateJob(listener);
    return CreateJob(listener, optionalJobDurationProvider->GetJobDuration(zone, type), CreateJobEffects());
}

ZoneTimedJobsSubController::Job ZoneTimedJobsSubController::CreateJob(ITimedJobEventsListener* listener, float duration,
                                                                      TimedJobEffects effects) {
    // The system receives this object, not the caller's listener, so that the view can be told as
    // well.
    Job job = jobsSystem.Create(duration, std::move(effects), this);
    // A null job is handed back to the caller without being registered.
    if (job) RegisterJob(*job, listener);
    return job;
}

ZoneTimedJobsSubController::Job ZoneTimedJobsSubController::CreateJobWithSpeedFactor(
    ITimedJobEventsListener* listener, std::int32_t type,
    std::shared_ptr<TimedJobs::ITimedJobSpeedFactorService> speedFactorService) {
    // Here the fallback drops both the type and the speed factor service.
    if (!HasProvider()) return CreateJob(listener);
    return CreateJobWithSpeedFactor(listener, optionalJobDurationProvider->GetJobDuration(zone, type),
                                    CreateJobEffects(), std::move(speedFactorService));
}

ZoneTimedJobsSubController::Job ZoneTimedJobsSubController::CreateJobWithSpeedFactor(
    ITimedJobEventsListener* listener, float duration, TimedJobEffects effects,
    std::shared_ptr<TimedJobs::ITimedJobSpeedFactorService> speedFactorService) {
    Job job = jobsSystem.CreateWithSpeedFactor(duration, std::move(effects), std::move(speedFactorService), this);
    if (job) RegisterJob(*job, listener);
    return job;
}

// A null listener is stored too, so the job still counts in HasRunningJobs. Registering the same
// id again replaces its listener.
void ZoneTimedJobsSubController::RegisterJob(const TimedJobController& job, ITimedJobEventsListener* listener) {
    listenersByJob[job.Id()] = listener;
}

void ZoneTimedJobsSubController::UnregisterJob(const TimedJobController& job) { listenersByJob.erase(job.Id()); }

// Null means either an unknown job or one registered without a listener; the event methods treat
// both alike and pass nothing on.
ITimedJobEventsListener* ZoneTimedJobsSubController::FindListener(std::int32_t jobId) const {
    auto found = listenersByJob.find(jobId);
    return found == listenersByJob.end() ? nullptr : found->second;
}

// The view hears of the start before the listener does, and even when there is no listener.
void ZoneTimedJobsSubController::OnJobStarted(TimedJobController& job) {
    if (IZoneView* view = zone.BaseView()) view->OnUseStarted();
    if (ITimedJobEventsListener* listener = FindListener(job.Id())) listener->OnJobStarted(job);
}

// Progress goes to the listener alone; the view is not told.
void ZoneTimedJobsSubController::OnJobProgress(TimedJobController& job) {
    if (ITimedJobEventsListener* listener = FindListener(job.Id())) listener->OnJobProgress(job);
}

void ZoneTimedJobsSubController::OnJobFinished(TimedJobController& job) {
    if (IZoneView* view = zone.BaseView()) view->OnUseFinished();
    if (ITimedJobEventsListener* listener = FindListener(job.Id())) listener->OnJobFinished(job);
    // Must follow the listener call, which needs the entry to find its target. While the listener
    // handles the finish, HasRunningJobs therefore still counts this job.
    UnregisterJob(job);
}

} // namespace Tamsel::Zones
