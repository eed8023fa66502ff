/*
 * Binds, as single instances, the two factory interfaces that TimedJobsSystem resolves; the
 * factories behind them need the container factories bound by TimedJobsModuleInstaller.
 */
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"

#include "packages/timed-jobs/Runtime/Secondary/TimedJobControllerDefaultFactory.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobModelDefaultFactory.h"

namespace Tamsel::TimedJobs {

void TimedJobsGameDefaultInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ITimedJobModelFactory>().To<TimedJobModelDefaultFactory>().AsSingle();
    container.Bind<ITimedJobControllerFactory>().To<TimedJobControllerDefaultFactory>().AsSingle();
}

} // namespace Tamsel::TimedJobs
