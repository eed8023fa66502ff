#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

#include <vector>

namespace Tamsel::Brovan::Game::Zones {

class DetectiveTableController;

// A room of detective tables: its direct children that are tables, listed again at every refresh of its logic.
class DetectiveRoomController : public Brovan::Zones::BrovanZoneController {
public:
    using BrovanZoneController::BrovanZoneController;

    void Initialize() override;
    void RefreshZoneLogicInternal() override;

    const std::vector<DetectiveTableController*>& Tables() const { return tables; }
    // The first table that is built and holds no investigation, or null.
    DetectiveTableController* GetFreeTable() const;
    bool IsAnyTableFree() const { return GetFreeTable() != nullptr; }
    bool CanUseTable() const { return IsBuilt() && IsAnyTableFree(); }

private:
    std::vector<DetectiveTableController*> tables;
};

} // namespace Tamsel::Brovan::Game::Zones
