/*
 * Binds the zones module's default implementations as single instances. InstallBindings adds the
 * settings and then the ports, while a game with settings of its own calls InstallDefaultPorts
 * directly.
 */
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"

#include "packages/timed-jobs/Runtime/Secondary/ZoneTimedJobEffectsDefaultService.h"
#include "packages/zones/Runtime/Secondary/SlotControllerDefaultFactory.h"
#include "packages/zones/Runtime/Secondary/ZoneBuildJobViewsDefaultPool.h"
#include "packages/zones/Runtime/Secondary/ZoneControllerDefaultFactory.h"
#include "packages/zones/Runtime/Secondary/ZoneDefaultSettings.h"
#include "packages/zones/Runtime/Secondary/ZoneModelDefaultFactory.h"
#include "packages/zones/Runtime/Secondary/ZonesCreationDefaultService.h"
#include "packages/zones/Runtime/Secondary/ZonesHierarchyDefaultService.h"
#include "packages/zones/Runtime/Secondary/ZonesInSceneDefaultService.h"

namespace Tamsel::Zones {

namespace {

// The check is made at the moment of installing, so a game's own port must be bound before this
// runs; bound later, it meets the default already in place.
template <class I, class C>
void BindUnlessBound(Platform::DI::DiContainer& container) {
    // The `template` keyword is required because the type Bind returns depends on I.
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

} // namespace

void ZonesGameDefaultInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Bound without a check, unlike the ports below, so this entry point does not give way to
    // settings bound earlier.
    container.Bind<IZoneSettings>().To<ZoneDefaultSettings>().AsSingle();
    InstallDefaultPorts(container);
}

void ZonesGameDefaultInstaller::InstallDefaultPorts(Platform::DI::DiContainer& container) {
    BindUnlessBound<IZoneModelFactory, ZoneModelDefaultFactory>(container);
    BindUnlessBound<IZoneControllerFactory, ZoneControllerDefaultFactory>(container);
    BindUnlessBound<IZonesInSceneService, ZonesInSceneDefaultService>(container);
    BindUnlessBound<IZoneBuildJobViewsPool, ZoneBuildJobViewsDefaultPool>(container);
    BindUnlessBound<IZonesCreationService, ZonesCreationDefaultService>(container);
    BindUnlessBound<IZonesHierarchyService, ZonesHierarchyDefaultService>(container);
    BindUnlessBound<ISlotControllerFactory, SlotControllerDefaultFactory>(container);
    BindUnlessBound<TimedJobs::IZoneTimedJobEffectsService, TimedJobs::ZoneTimedJobEffectsDefaultService>(container);
}

} // namespace Tamsel::Zones
