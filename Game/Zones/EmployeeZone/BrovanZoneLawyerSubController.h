#pragma once

#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"

namespace Tamsel::Brovan::Game::Zones {

// An office's lawyer as an employee place. Nothing makes one: offices keep their lawyer themselves.
class BrovanZoneLawyerSubController : public BrovanZoneEmployeeSubController {
public:
    using BrovanZoneEmployeeSubController::BrovanZoneEmployeeSubController;

    // Always none.
    Brovan::Employees::EmployeeController* AssociatedLawyer() const { return nullptr; }
    bool CaseIsLawyerSpecialty(const Brovan::Cases::CaseController&) const { return false; }
};

} // namespace Tamsel::Brovan::Game::Zones
