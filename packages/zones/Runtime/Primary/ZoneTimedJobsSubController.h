#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEffect.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"
#include "packages/zones/Runtime/Primary/ZoneSubController.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Tamsel::TimedJobs {
class ITimedJobDurationProvider;
class ITimedJobSpeedFactorService;
class ITimedJobsSystem;
class IZoneTimedJobEffectsService;
} // namespace Tamsel::TimedJobs

namespace Tamsel::Zones {

// The zone's timed jobs: made in the one jobs registry with the duration of the zone's row (or of the game's
// duration provider), listened to by the zone, which tells its view when work starts and ends and passes each
// job's events on to the listener its creator gave.
class ZoneTimedJobsSubController : public ZoneSubController, public TimedJobs::ITimedJobEventsListener {
public:
    using Job = std::shared_ptr<TimedJobs::TimedJobController>;

    // The duration provider may be null.
    ZoneTimedJobsSubController(ZoneController& zone, TimedJobs::ITimedJobsSystem& jobsSystem,
                               TimedJobs::IZoneTimedJobEffectsService& effectsService,
                               TimedJobs::ITimedJobDurationProvider* optionalJobDurationProvider);
    ~ZoneTimedJobsSubController() override;

    void Initialize() {}
    // Forgets every job's listener; the zone's jobs that are still registered stop telling the zone.
    void Dispose();

    // A job of the row's duration at the zone's level.
    Job CreateJob(TimedJobs::ITimedJobEventsListener* listener);
    // A job of the provider's duration for the type; without a provider, logged, a job of the row's duration.
    Job CreateJob(TimedJobs::ITimedJobEventsListener* listener, std::int32_t type);
    Job CreateJob(TimedJobs::ITimedJobEventsListener* listener, float duration, TimedJobs::TimedJobEffects effects);
    // Without a provider, logged, a job of the row's duration at the speed of 1.
    Job CreateJobWithSpeedFactor(TimedJobs::ITimedJobEventsListener* listener, std::int32_t type,
                                 std::shared_ptr<TimedJobs::ITimedJobSpeedFactorService> speedFactorService);
    Job CreateJobWithSpeedFactor(TimedJobs::ITimedJobEventsListener* listener, float duration,
                                 TimedJobs::TimedJobEffects effects,
                                 std::shared_ptr<TimedJobs::ITimedJobSpeedFactorService> speedFactorService);

    float GetZoneJobDuration() const;
    // Jobs of the zone still registered (running).
    bool HasRunningJobs() const { return !listenersByJob.empty(); }
    TimedJobs::TimedJobEffects CreateJobEffects();
    void RegisterJob(const TimedJobs::TimedJobController& job, TimedJobs::ITimedJobEventsListener* listener);
    void UnregisterJob(const TimedJobs::TimedJobController& job);
    TimedJobs::ITimedJobEventsListener* FindListener(std::int32_t jobId) const;

    void OnJobStarted(TimedJobs::TimedJobController& job) override;
    void OnJobProgress(TimedJobs::TimedJobController& job) override;
    void OnJobFinished(TimedJobs::TimedJobController& job) override;

private:
    bool HasProvider() const;

    TimedJobs::ITimedJobsSystem& jobsSystem;
    TimedJobs::IZoneTimedJobEffectsService& effectsService;
    TimedJobs::ITimedJobDurationProvider* optionalJobDurationProvider;
    std::map<std::int32_t, TimedJobs::ITimedJobEventsListener*> listenersByJob;
};

} // namespace Tamsel::Zones
