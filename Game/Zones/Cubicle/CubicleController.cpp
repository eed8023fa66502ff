/*
 * Gives a cubicle a new CubiclePersistentModel on each call, owned by the caller.
 */
#include "Game/Zones/Cubicle/CubicleController.h"

#include "Game/Zones/Cubicle/CubiclePersistentModel.h"

namespace Tamsel::Brovan::Game::Zones {

std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> CubicleController::GeneratePersistentModel() const {
    return std::make_unique<CubiclePersistentModel>();
}

} // namespace Tamsel::Brovan::Game::Zones
