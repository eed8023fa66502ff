/*
 * Installs the core of the zones module: the zone registry, the sub-controller factories and the
 * zone actions for state machines. The factories are bound as their own concrete types, with no
 * interface to replace them through.
 */
#include "packages/zones/Runtime/ZonesModuleInstaller.h"

#include "packages/zones/Runtime/Fsm/ZoneFsmActions.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZonesSystem.h"

namespace Tamsel::Zones {

void ZonesModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IZonesSystem>().To<ZonesSystem>().AsSingle();
    container.Bind<ZoneBuildSubControllerFactory>().AsSingle();
    container.Bind<ZoneHierarchySubControllerFactory>().AsSingle();
    container.Bind<ZoneSlotsSubControllerFactory>().AsSingle();
    container.Bind<ZoneTimedJobsSubControllerFactory>().AsSingle();
    // Takes no container, so this registration stands apart from the bindings above.
    RegisterZoneFsmActions();
}

} // namespace Tamsel::Zones
