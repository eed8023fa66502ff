/*
 * Binds the jobs system and the container factories beneath the default job factories, one
 * instance of each. The system also needs ITimedJobModelFactory and ITimedJobControllerFactory
 * bound before it can be resolved.
 */
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"

#include "packages/timed-jobs/Runtime/Primary/TimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobControllerDefaultFactory.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobModelDefaultFactory.h"

namespace Tamsel::TimedJobs {

void TimedJobsModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ITimedJobsSystem>().To<TimedJobsSystem>().AsSingle();
    container.Bind<TimedJobControllerDefaultFactory::ContainerFactory>().AsSingle();
    container.Bind<TimedJobModelDefaultFactory::ContainerFactory>().AsSingle();
}

} // namespace Tamsel::TimedJobs
