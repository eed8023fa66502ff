/*
 * Answers whether a special case's prize position has been claimed by asking the game's dynamic
 * model at each call, so no second copy of the claims is kept here.
 */
#include "Game/SpecialCases/SpecialCasePrizesService.h"

#include "Game/Model/BrovanGameDynamicModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::SpecialCases {

SpecialCasePrizesService::SpecialCasePrizesService(Platform::DI::DiContainer& container)
    : SpecialCasePrizesService(container.Resolve<BrovanGameDynamicModel>()) {}

bool SpecialCasePrizesService::IsPrizeClaimed(const std::string& specialCaseId, int prizeIndex) const {
    return dynamicModel.IsSpecialCasePrizeClaimed(specialCaseId, prizeIndex);
}

} // namespace Tamsel::Brovan::Game::SpecialCases
