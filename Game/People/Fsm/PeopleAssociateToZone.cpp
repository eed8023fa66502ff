/*
 * Looks up a zone by the graph's id and hands it to the part of the person that keeps its
 * associated zone. `Inject` has to run before `OnEnter`, as `zonesSystem` is null until then.
 */
#include "Game/People/Fsm/PeopleAssociateToZone.h"

#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeopleAssociateToZone::Bind(Platform::Fsm::ActionParameters& parameters) { parameters.Bind("zoneId", zoneId); }

void PeopleAssociateToZone::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void PeopleAssociateToZone::OnEnter() {
    // Without a person or that part, no lookup is made and the action still finishes.
    if (Person && Person->AssociatedZone())
        Person->AssociatedZone()->AssociateZone(FindZone(zonesSystem, zoneId.Value()));
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
