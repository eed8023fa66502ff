/*
 * Makes controllers by passing the model, speed service and listener on to a container factory
 * that is looked up once, at construction.
 */
#pragma once

#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobControllerFactory.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::TimedJobs {

// Through the container's factory of jobs, which injects each job's views pool.
class TimedJobControllerDefaultFactory : public ITimedJobControllerFactory {
public:
    using ContainerFactory =
        Platform::DI::Factory<TimedJobController, std::unique_ptr<TimedJobModel>,
                              std::shared_ptr<ITimedJobSpeedFactorService>, ITimedJobEventsListener*>;

    // ContainerFactory has to be bound by the time this runs; TimedJobsModuleInstaller binds it.
    explicit TimedJobControllerDefaultFactory(Platform::DI::DiContainer& container)
        : factory(container.Resolve<ContainerFactory>()) {}

    std::shared_ptr<TimedJobController> Create(std::unique_ptr<TimedJobModel> model,
                                               std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
                                               ITimedJobEventsListener* listener) override {
        return factory.Create(std::move(model), std::move(speedFactorService), listener);
    }

private:
    // Held by reference, so the bound instance must outlive this object.
    ContainerFactory& factory;
};

} // namespace Tamsel::TimedJobs
