/*
 * Makes job models by handing the id, duration and effects to a container factory found once, at
 * construction, and kept by reference.
 */
#pragma once

#include "packages/timed-jobs/Runtime/Primary/TimedJobModel.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobModelFactory.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::TimedJobs {

// Through the container's factory of job models.
class TimedJobModelDefaultFactory : public ITimedJobModelFactory {
public:
    using ContainerFactory = Platform::DI::Factory<TimedJobModel, std::int32_t, float, TimedJobEffects>;

    // Relies on the ContainerFactory binding that TimedJobsModuleInstaller makes.
    explicit TimedJobModelDefaultFactory(Platform::DI::DiContainer& container)
        : factory(container.Resolve<ContainerFactory>()) {}

    std::unique_ptr<TimedJobModel> Create(std::int32_t id, float duration, TimedJobEffects effects) override {
        return factory.Create(id, duration, std::move(effects));
    }

private:
    ContainerFactory& factory;
};

} // namespace Tamsel::TimedJobs
