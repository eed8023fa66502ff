/*
 * Has the partner greet the case's client at the reception, not in the partner's own meeting room.
 * The client comes from the meeting room's case, the zone from a search by type, and Greet() does
 * the rest; failures become events and the action finishes in every case.
 */
#include "Game/Employees/Fsm/PartnerGoToGreetClient.h"

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void PartnerGoToGreetClient::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("clientNotFound", clientNotFound);
    parameters.Bind("zoneNotFound", zoneNotFound);
    parameters.Bind("noTalkPointAvailable", noTalkPointAvailable);
    parameters.Bind("clientSlotNotFound", clientSlotNotFound);
}

void PartnerGoToGreetClient::OnEnter() {
    Brovan::People::BrovanPeopleController* client = GetAssociatedClient();
    // Takes the first zone the system finds with this template type, and skips the search when
    // there is no client to meet.
    Tamsel::Zones::ZoneController* reception =
        client && zonesSystem ? zonesSystem->FindFirst([](const Tamsel::Zones::ZoneController& zone) {
            return zone.Model().Template().zoneType == TYPE_RECEPTION;
        })
                              : nullptr;
    if (!client)
        SendEvent(clientNotFound);
    else if (!reception)
        SendEvent(zoneNotFound);
    else
        switch (Greet(*client, *reception, "AssociatedPartner")) {
        case eGreetResult::NO_TALK_POINT: SendEvent(noTalkPointAvailable); break;
        case eGreetResult::NO_CLIENT_SLOT: SendEvent(clientSlotNotFound); break;
        case eGreetResult::SENT: break;
        }
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
