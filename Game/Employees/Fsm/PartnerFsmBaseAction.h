#pragma once

#include "Game/Employees/Fsm/StaffClientFsmBaseAction.h"

namespace Tamsel::Brovan::Zones {
class IMeetingRoomCase;
}
namespace Tamsel::Brovan::Employees {
class EmployeeController;
}

namespace Tamsel::Brovan::Game::Employees {

// The base of a partner's actions: its meeting room and the client of the case assigned there.
class PartnerFsmBaseAction : public StaffClientFsmBaseAction {
public:
    // None when the person is no employee.
    Brovan::Employees::EmployeeController* Partner() const;
    // The zone the partner's model names, when it is a meeting room.
    Brovan::Zones::IMeetingRoomCase* GetAssociatedMeetingRoom() const;
    // The case's client; none without a meeting room or a case.
    Brovan::People::BrovanPeopleController* GetAssociatedClient() const;
};

} // namespace Tamsel::Brovan::Game::Employees
