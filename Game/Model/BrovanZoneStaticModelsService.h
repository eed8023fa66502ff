/*
 * Adapts the game data to the zones package's lookup interface, holding no rows of its own.
 */
#pragma once

#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {

// A forward declaration is enough, as only references appear here.
class BrovanGameStaticModel;

// The zones' row lookup over the game data's sheet "zones".
class BrovanZoneStaticModelsService : public Tamsel::Zones::IZoneStaticModelsService {
public:
    explicit BrovanZoneStaticModelsService(const BrovanGameStaticModel& gameData) : gameData(gameData) {}
    explicit BrovanZoneStaticModelsService(Platform::DI::DiContainer& container);

    std::shared_ptr<const Tamsel::Zones::ZoneStaticModel> FindZoneStaticModel(const std::string& id) const override;

private:
    // Not owned, so the game data must outlive this service.
    const BrovanGameStaticModel& gameData;
};

} // namespace Tamsel::Brovan::Game
