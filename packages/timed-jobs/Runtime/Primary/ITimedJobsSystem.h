#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEffect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Tamsel::TimedJobs {

class ITimedJobEventsListener;
class ITimedJobSpeedFactorService;
class TimedJobController;

// The one registry of timed jobs (elapsed time grows by the speed factor times the frame time until it reaches
// the duration). A created job is registered but not started: its creator calls Start or Load.
class ITimedJobsSystem {
public:
    using Filter = std::function<bool(const TimedJobController&)>;

    virtual ~ITimedJobsSystem() = default;
    virtual void Initialize() = 0;
    // Forgets every job and every finished job, without telling anyone; ids are not handed out again.
    virtual void Dispose() = 0;
    // Every registered job, in creation order.
    virtual std::vector<TimedJobController*> CurrentJobs() const = 0;
    // Ticks every job, then removes those that finished.
    virtual void Tick(float deltaTime) = 0;
    // A job at the speed of 1.
    virtual std::shared_ptr<TimedJobController> Create(float duration, TimedJobEffects effects,
                                                       ITimedJobEventsListener* listener) = 0;
    // A job whose speed is asked of the service on every tick (null: the speed of 1).
    virtual std::shared_ptr<TimedJobController> CreateWithSpeedFactor(
        float duration, TimedJobEffects effects, std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
        ITimedJobEventsListener* listener) = 0;
    // Null when no job of that id is registered.
    virtual std::shared_ptr<TimedJobController> Find(std::int32_t id) const = 0;
    // The registered jobs the filter accepts, in creation order.
    virtual std::vector<TimedJobController*> Find(const Filter& filter) const = 0;
};

} // namespace Tamsel::TimedJobs
