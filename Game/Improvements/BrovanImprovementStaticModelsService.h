/*
 * Lets the improvements module read its rows by id through its own interface, so that it need not
 * know the game's static model.
 */
#pragma once

#include "Modules/Improvements/Runtime/Secondary/IImprovementStaticModelsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Improvements {

// The game data's improvement and tier rows.
class BrovanImprovementStaticModelsService : public Brovan::Improvements::IImprovementStaticModelsService {
public:
    // Takes the static model directly, for callers without a container.
    explicit BrovanImprovementStaticModelsService(const BrovanGameStaticModel& gameData) : gameData(gameData) {}
    explicit BrovanImprovementStaticModelsService(Platform::DI::DiContainer& container);

    std::shared_ptr<const Brovan::Improvements::ImprovementStaticModel> FindImprovementStaticModel(
        const std::string& id) const override;
    std::shared_ptr<const Brovan::Improvements::ImprovementTierStaticModel> FindImprovementTierStaticModel(
        const std::string& id) const override;

private:
    // Held by reference and not owned: the static model has to outlive this service.
    const BrovanGameStaticModel& gameData;
};

} // namespace Tamsel::Brovan::Game::Improvements
