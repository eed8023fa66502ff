#pragma once

#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"

namespace Tamsel::Brovan::Cases {
class CaseController;
}

namespace Tamsel::Brovan::Game::Zones {

// A place of the court whose employee is a court character (the judge at the bench): hired when the zone's
// logic first finds it empty, and fired when the zone goes, since every trial hires its own.
class CourtZoneController : public BrovanEmployeeZoneController {
public:
    using BrovanEmployeeZoneController::BrovanEmployeeZoneController;

    void Dispose() override;
    void RefreshZoneLogicInternal() override;

    // The zone's employee, hired of the row's worker type when there is none; none when it cannot be hired.
    // The case does not change who sits here.
    virtual Brovan::Employees::EmployeeController* HireEmployee(const Brovan::Cases::CaseController& trialCase);

protected:
    Brovan::Employees::EmployeeController* HireWhenEmpty();
};

} // namespace Tamsel::Brovan::Game::Zones
