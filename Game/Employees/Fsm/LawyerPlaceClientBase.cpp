/*
 * Finds the office's client and the office itself, then hands both to SendClientToClientPlace(),
 * with Teleport() from the subclass choosing between a jump and a walk. At most one event is sent,
 * for the first thing found missing, and success sends none.
 */
#include "Game/Employees/Fsm/LawyerPlaceClientBase.h"

#include "Modules/Zones/Runtime/Secondary/ILawyerOfficeZone.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void LawyerPlaceClientBase::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("clientNotFound", clientNotFound);
    parameters.Bind("officeNotFound", officeNotFound);
    parameters.Bind("clientSlotNotFound", clientSlotNotFound);
}

void LawyerPlaceClientBase::OnEnter() {
    Brovan::People::BrovanPeopleController* client = GetAssociatedClient();
    // The office again, as the zone its client places belong to.
    Tamsel::Zones::ZoneController* office = AssociatedZone();
    // Comes first because the client is reached through the office: without an office this branch
    // answers.
    if (!client)
        SendEvent(clientNotFound);
    else if (!office || !dynamic_cast<Brovan::Zones::ILawyerOfficeZone*>(office))
        SendEvent(officeNotFound);
    else if (!SendClientToClientPlace(*client, *office, Teleport()))
        SendEvent(clientSlotNotFound);
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
