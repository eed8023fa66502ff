/*
 * Gives a partner's actions typed access to the person, its meeting room and the client there,
 * with null for whatever is missing or of another type.
 */
#include "Game/Employees/Fsm/PartnerFsmBaseAction.h"

#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Zones/Runtime/Secondary/IMeetingRoomCase.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::Employees {

Brovan::Employees::EmployeeController* PartnerFsmBaseAction::Partner() const {
    return dynamic_cast<Brovan::Employees::EmployeeController*>(Person);
}

Brovan::Zones::IMeetingRoomCase* PartnerFsmBaseAction::GetAssociatedMeetingRoom() const {
    return dynamic_cast<Brovan::Zones::IMeetingRoomCase*>(AssociatedZone());
}

Brovan::People::BrovanPeopleController* PartnerFsmBaseAction::GetAssociatedClient() const {
    const Brovan::Zones::IMeetingRoomCase* room = GetAssociatedMeetingRoom();
    // The case is checked first, so AssignedCaseClient() is asked only while a case is assigned.
    return room && room->HasAssignedCase() ? room->AssignedCaseClient() : nullptr;
}

} // namespace Tamsel::Brovan::Game::Employees
