/*
 * Tries to give the machine's client to an office named by zone id, all within OnEnter. Failure is
 * told by an event, while success sends none and just finishes.
 */
#include "Game/People/Fsm/ClientAssociateToOffice.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

void ClientAssociateToOffice::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("zoneId", zoneId);
    parameters.Bind("LawyerNotAvailable", LawyerNotAvailable);
}

void ClientAssociateToOffice::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void ClientAssociateToOffice::OnEnter() {
    // An unknown zone and a zone that is no client office both end as null here.
    auto* office = dynamic_cast<Zones::IClientOfficeZone*>(FindZone(zonesSystem, zoneId.Value()));
    Clients::ClientController* client = Client();
    // The null tests must stay ahead of the lawyer test, which is called through the office.
    if (!office || !client || !office->IsLawyerAvailable())
        SendEvent(LawyerNotAvailable);
    else
        office->AssociateNewClient(*client);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
