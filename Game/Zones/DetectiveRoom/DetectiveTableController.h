#pragma once

#include "Game/Zones/EmployeeZone/InvestigationDeskController.h"

namespace Tamsel::Brovan::Game::Zones {

// A detective's desk in a detective room, saved under a record of its own kind.
class DetectiveTableController : public InvestigationDeskController {
public:
    using InvestigationDeskController::InvestigationDeskController;

    std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratePersistentModel() const override;
};

} // namespace Tamsel::Brovan::Game::Zones
