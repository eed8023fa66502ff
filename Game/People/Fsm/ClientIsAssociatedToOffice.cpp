/*
 * Sorts the client into one of three events by its associated zone and its model, changing
 * neither.
 */
#include "Game/People/Fsm/ClientIsAssociatedToOffice.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

void ClientIsAssociatedToOffice::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yes", yes);
    parameters.Bind("yesAndIsCurrentClient", yesAndIsCurrentClient);
    parameters.Bind("no", no);
}

void ClientIsAssociatedToOffice::OnEnter() {
    const Clients::ClientController* client = Client();
    // A person who is no client, a client without a zone and a zone that is no client office all
    // answer no. Past this test, a client without a model counts as not being processed and gets
    // the plain yes.
    if (!client || !dynamic_cast<const Zones::IClientOfficeZone*>(AssociatedZoneOf(Person)))
        SendEvent(no);
    else
        SendEvent(client->clientModel() && client->clientModel()->beingProcessed ? yesAndIsCurrentClient : yes);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
