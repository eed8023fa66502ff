/*
 * Supplies the record class under which a detective table is saved; the desk base class provides
 * the rest.
 */
#include "Game/Zones/DetectiveRoom/DetectiveTableController.h"

#include "Game/Zones/DetectiveRoom/DetectiveTablePersistentModel.h"

namespace Tamsel::Brovan::Game::Zones {

std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> DetectiveTableController::GeneratePersistentModel() const {
    return std::make_unique<DetectiveTablePersistentModel>();
}

} // namespace Tamsel::Brovan::Game::Zones
