#pragma once

#include "Game/Zones/Court/CourtZoneController.h"

namespace Tamsel::Brovan::Game::Zones {

// The prosecutor's table: its employee is hired only when a trial asks for one, with the look that the case's
// row gives its prosecutor; later cases get the same prosecutor.
class ProsecutorTableController : public CourtZoneController {
public:
    using CourtZoneController::CourtZoneController;

    // Only the build indicator: the table neither refreshes as a game zone nor hires by itself.
    void RefreshZoneLogicInternal() override;
    Brovan::Employees::EmployeeController* HireEmployee(const Brovan::Cases::CaseController& trialCase) override;
};

} // namespace Tamsel::Brovan::Game::Zones
