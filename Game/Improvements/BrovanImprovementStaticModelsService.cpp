/*
 * Answers the improvements module's lookups by id straight from the game's static model, keeping
 * no rows of its own.
 */
#include "Game/Improvements/BrovanImprovementStaticModelsService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Improvements {

// The container is used only here, to find the static model, which has to be bound by then; later
// lookups go through the stored reference.
BrovanImprovementStaticModelsService::BrovanImprovementStaticModelsService(Platform::DI::DiContainer& container)
    : BrovanImprovementStaticModelsService(container.Resolve<BrovanGameStaticModel>()) {}

std::shared_ptr<const Brovan::Improvements::ImprovementStaticModel>
BrovanImprovementStaticModelsService::FindImprovementStaticModel(const std::string& id) const {
    return gameData.GetImprovement(id);
}

std::shared_ptr<const Brovan::Improvements::ImprovementTierStaticModel>
BrovanImprovementStaticModelsService::FindImprovementTierStaticModel(const std::string& id) const {
    return gameData.GetImprovementTier(id);
}

} // namespace Tamsel::Brovan::Game::Improvements
