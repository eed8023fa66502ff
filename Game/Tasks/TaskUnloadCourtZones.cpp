/*
 * Removes zones from the zones system by the ids their views carry, so it has to run while the
 * court's views still exist.
 */
#include "Game/Tasks/TaskUnloadCourtZones.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskUnloadCourtZones::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _zonesSystem = &container.Resolve<Tamsel::Zones::IZonesSystem>();
}

void TaskUnloadCourtZones::DoStart() {
    // With no views the loop does nothing and the task still completes.
    for (const Brovan::Zones::BrovanZoneView* view : CourtZoneViews()) _zonesSystem->Remove(view->id);
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
