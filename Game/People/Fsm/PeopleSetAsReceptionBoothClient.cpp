/*
 * Puts a client at a reception booth found by id, or raises an event when that cannot be done. The
 * action does its work on entry and finishes in both cases, so the graph learns of a failure
 * through the event alone.
 */
#include "Game/People/Fsm/PeopleSetAsReceptionBoothClient.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/Zones/Runtime/Secondary/IClientReceptionBooth.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

void PeopleSetAsReceptionBoothClient::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("boothId", boothId);
    parameters.Bind("ReceptionistNotAvailable", ReceptionistNotAvailable);
}

void PeopleSetAsReceptionBoothClient::Inject(Platform::DI::DiContainer& container) {
    // This may stay null; FindZone then answers null as well.
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void PeopleSetAsReceptionBoothClient::OnEnter() {
    auto* booth = dynamic_cast<Zones::IClientReceptionBooth*>(FindZone(zonesSystem, boothId.Value()));
    Clients::ClientController* client = Client();
    // An unknown id, a zone that is no booth and a person that is no client share the event of an
    // absent receptionist. The null tests stand first because the last one calls the booth.
    if (!booth || !client || !booth->IsReceptionistAvailable())
        SendEvent(ReceptionistNotAvailable);
    else
        booth->AssociateClient(*client);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
