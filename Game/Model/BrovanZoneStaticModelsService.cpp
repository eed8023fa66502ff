/*
 * Serves the zones package's row lookups from the game data, which the container resolves.
 */
#include "Game/Model/BrovanZoneStaticModelsService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

BrovanZoneStaticModelsService::BrovanZoneStaticModelsService(Platform::DI::DiContainer& container)
    : BrovanZoneStaticModelsService(container.Resolve<BrovanGameStaticModel>()) {}

std::shared_ptr<const Tamsel::Zones::ZoneStaticModel> BrovanZoneStaticModelsService::FindZoneStaticModel(
    const std::string& id) const {
    // The game's row converts to a const pointer to its base type; an unknown id stays null.
    return gameData.GetZone(id);
}

} // namespace Tamsel::Brovan::Game
