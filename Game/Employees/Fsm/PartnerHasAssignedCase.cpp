/*
 * Sends yesEvent when the partner's meeting room has a case and noEvent otherwise, a missing room
 * included. It asks about the case itself and doesn't look at the client.
 */
#include "Game/Employees/Fsm/PartnerHasAssignedCase.h"

#include "Modules/Zones/Runtime/Secondary/IMeetingRoomCase.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void PartnerHasAssignedCase::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yesEvent", yesEvent);
    parameters.Bind("noEvent", noEvent);
}

void PartnerHasAssignedCase::OnEnter() {
    const Brovan::Zones::IMeetingRoomCase* room = GetAssociatedMeetingRoom();
    SendEvent(room && room->HasAssignedCase() ? yesEvent : noEvent);
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
