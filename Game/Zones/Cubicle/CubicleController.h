#pragma once

#include "Game/Zones/EmployeeZone/InvestigationDeskController.h"

namespace Tamsel::Brovan::Game::Zones {

// A cubicle of a paralegal room, saved under a record of its own kind.
class CubicleController : public InvestigationDeskController {
public:
    using InvestigationDeskController::InvestigationDeskController;

    std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratePersistentModel() const override;
};

} // namespace Tamsel::Brovan::Game::Zones
