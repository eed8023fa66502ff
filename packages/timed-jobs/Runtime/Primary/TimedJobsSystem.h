#pragma once

#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::TimedJobs {

class ITimedJobControllerFactory;
class ITimedJobModelFactory;

// The timed jobs by id, in creation order (ids only grow, so that is id order too).
//
// A job's callbacks run inside the tick's walk, and may create jobs, finish jobs or dispose the system. The walk
// covers the jobs registered when it began: a job created meanwhile is registered at once (Find sees it) and
// first ticked at the next tick. A job finished meanwhile is removed after this walk when the walk had not yet
// passed it, else at the next tick. Dispose from a callback ends the walk after the job being ticked; the jobs
// it dropped are kept alive until the walk has returned. A tick from inside a tick is refused.
class TimedJobsSystem : public ITimedJobsSystem {
public:
    TimedJobsSystem(ITimedJobModelFactory& modelFactory, ITimedJobControllerFactory& controllerFactory);
    explicit TimedJobsSystem(Platform::DI::DiContainer& container);
    ~TimedJobsSystem() override;

    void Initialize() override {}
    void Dispose() override;
    std::vector<TimedJobController*> CurrentJobs() const override;
    void Tick(float deltaTime) override;
    std::shared_ptr<TimedJobController> Create(float duration, TimedJobEffects effects,
                                               ITimedJobEventsListener* listener) override;
    std::shared_ptr<TimedJobController> CreateWithSpeedFactor(
        float duration, TimedJobEffects effects, std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
        ITimedJobEventsListener* listener) override;
    std::shared_ptr<TimedJobController> Find(std::int32_t id) const override;
    std::vector<TimedJobController*> Find(const Filter& filter) const override;

    std::int32_t LastGeneratedId() const { return lastGeneratedId; }

private:
    ITimedJobModelFactory& modelFactory;
    ITimedJobControllerFactory& controllerFactory;
    // Shared by the jobs made without a service of their own.
    std::shared_ptr<ITimedJobSpeedFactorService> defaultSpeedFactor;
    std::vector<std::shared_ptr<TimedJobController>> jobs;
    std::vector<TimedJobController*> finishedJobs;
    // What a Dispose during the walk dropped, alive until the walk returns.
    std::vector<std::shared_ptr<TimedJobController>> dropped;
    std::int32_t lastGeneratedId = 0;
    bool ticking = false;
    // Counts the Dispose calls, so that the walk sees one made by a callback.
    unsigned generation = 0;
};

} // namespace Tamsel::TimedJobs
