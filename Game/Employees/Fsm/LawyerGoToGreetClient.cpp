/*
 * Has the lawyer meet the office's client inside the office: it finds the client and the zone,
 * lets Greet() pick the talk point and send both on their way, and turns a failure into its own
 * event.
 */
#include "Game/Employees/Fsm/LawyerGoToGreetClient.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void LawyerGoToGreetClient::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("clientNotFound", clientNotFound);
    parameters.Bind("zoneNotFound", zoneNotFound);
    parameters.Bind("noTalkPointAvailable", noTalkPointAvailable);
    parameters.Bind("clientSlotNotFound", clientSlotNotFound);
}

void LawyerGoToGreetClient::OnEnter() {
    Brovan::People::BrovanPeopleController* client = GetAssociatedClient();
    Tamsel::Zones::ZoneController* office = client ? AssociatedZone() : nullptr;
    // A missing office also yields no client, so it is reported here as clientNotFound.
    if (!client)
        SendEvent(clientNotFound);
    else if (!office)
        SendEvent(zoneNotFound);
    else
        switch (Greet(*client, *office, "AssociatedLawyer")) {
        case eGreetResult::NO_TALK_POINT: SendEvent(noTalkPointAvailable); break;
        case eGreetResult::NO_CLIENT_SLOT: SendEvent(clientSlotNotFound); break;
        // Success sends no event; only Finish() follows.
        case eGreetResult::SENT: break;
        }
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
