/*
 * Builds a zone's timed jobs from services looked up in the container on each call, so bindings
 * made before a zone is created still count for it. The jobs registry decides whether anything is
 * built; without it the caller gets null and must cope with a zone that has no jobs.
 */
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubControllerFactory.h"

#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobDurationProvider.h"
#include "packages/timed-jobs/Runtime/Secondary/IZoneTimedJobEffectsService.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Zones {

std::unique_ptr<ZoneTimedJobsSubController> ZoneTimedJobsSubControllerFactory::Create(ZoneController& zone) {
    auto* jobsSystem = container.TryResolve<TimedJobs::ITimedJobsSystem>();
    if (!jobsSystem) {
        Platform::Engine::Log::Error("#Zones# No timed jobs system is bound: the zone " + zone.Model().id +
                                     " makes no jobs.");
        return nullptr;
    }
    // Only the duration provider is optional here, so it goes in as a pointer that may be null.
    return std::make_unique<ZoneTimedJobsSubController>(zone, *jobsSystem,
                                                        container.Resolve<TimedJobs::IZoneTimedJobEffectsService>(),
                                                        container.TryResolve<TimedJobs::ITimedJobDurationProvider>());
}

} // namespace Tamsel::Zones
