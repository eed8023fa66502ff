#pragma once

#include "Game/Employees/Fsm/StaffClientFsmBaseAction.h"

namespace Tamsel::Brovan::Zones {
class ILawyerOfficeZone;
}
namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
}

namespace Tamsel::Brovan::Game::Employees {

// The base of a lawyer's actions: its office and that office's client.
class LawyerFsmBaseAction : public StaffClientFsmBaseAction {
public:
    // None when the person is no lawyer.
    Lawyers::LawyerController* Lawyer() const;
    // The zone the lawyer's model names, when it is an office room.
    Brovan::Zones::ILawyerOfficeZone* GetAssociatedOffice() const;
    // The office's current client; none without an office.
    Brovan::People::BrovanPeopleController* GetAssociatedClient() const;
};

} // namespace Tamsel::Brovan::Game::Employees
