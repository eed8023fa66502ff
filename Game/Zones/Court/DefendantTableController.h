#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

namespace Tamsel::Brovan::Game::Zones {

// The defendant's table: a plain game zone of the court, where the firm's lawyer and client sit.
class DefendantTableController : public Brovan::Zones::BrovanZoneController {
public:
    using BrovanZoneController::BrovanZoneController;
};

} // namespace Tamsel::Brovan::Game::Zones
