#include "Game/People/Fsm/ClientIsAssociatedToOffice.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"
#include "Modules/Zones/Runtime/Secondary/IFsmClient.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

void ClientIsAssociatedToOffice::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yes", yes);
    parameters.Bind("yesAndIsCurrentClient", yesAndIsCurrentClient);
    parameters.Bind("no", no);
}

void ClientIsAssociatedToOffice::OnEnter() {
    const Zones::IFsmClient* client = Client();
    if (!client || !dynamic_cast<const Zones::IClientOfficeZone*>(AssociatedZoneOf(Person)))
        SendEvent(no);
    else
        SendEvent(client->IsBeingProcessed() ? yesAndIsCurrentClient : yes);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
