/*
 * Answers the cases module's row lookups straight from the game data, which is resolved from the
 * container once and then only referenced.
 */
#include "Game/Cases/BrovanCaseStaticModelsService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Cases {

BrovanCaseStaticModelsService::BrovanCaseStaticModelsService(Platform::DI::DiContainer& container)
    : BrovanCaseStaticModelsService(container.Resolve<BrovanGameStaticModel>()) {}

std::shared_ptr<const Brovan::Cases::CaseStaticModel> BrovanCaseStaticModelsService::GetCaseStaticModel(
    const std::string& id) const {
    return gameData.GetCase(id);
}

} // namespace Tamsel::Brovan::Game::Cases
