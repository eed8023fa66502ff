/*
 * Moves the client of the assigned case into the partner's meeting room by way of
 * SendClientToClientPlace(), on foot or by teleport as the subclass decides. One event names the
 * first thing missing; success sends none, and Finish() is called last on every path.
 */
#include "Game/Employees/Fsm/PartnerPlaceClientBase.h"

#include "Modules/Zones/Runtime/Secondary/IMeetingRoomCase.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void PartnerPlaceClientBase::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("clientNotFound", clientNotFound);
    parameters.Bind("meetingRoomNotFound", meetingRoomNotFound);
    parameters.Bind("clientSlotNotFound", clientSlotNotFound);
}

void PartnerPlaceClientBase::OnEnter() {
    Brovan::People::BrovanPeopleController* client = GetAssociatedClient();
    Tamsel::Zones::ZoneController* room = AssociatedZone();
    // A missing room or case also gives no client and ends here.
    if (!client)
        SendEvent(clientNotFound);
    else if (!room || !dynamic_cast<Brovan::Zones::IMeetingRoomCase*>(room))
        SendEvent(meetingRoomNotFound);
    else if (!SendClientToClientPlace(*client, *room, Teleport()))
        SendEvent(clientSlotNotFound);
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
