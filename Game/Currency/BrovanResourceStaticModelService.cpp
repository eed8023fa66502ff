#include "Game/Currency/BrovanResourceStaticModelService.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

BrovanResourceStaticModelService::BrovanResourceStaticModelService(Platform::DI::DiContainer& container)
    : BrovanResourceStaticModelService(container.Resolve<Core::Game::Base::Model::IGameStaticModel>()) {}

std::vector<std::string> BrovanResourceStaticModelService::GetResourceTypes() const {
    std::vector<std::string> types;
    for (const auto& row : staticModel.GetResourcesArray())
        if (row && !row->premium && row->is_primary) types.push_back(row->id);
    return types;
}

double BrovanResourceStaticModelService::GetInitialAmount(const std::string& currencyType) const {
    // Looked up among the rows rather than by id: a type without a row is no fault here.
    for (const auto& row : staticModel.GetResourcesArray())
        if (row && row->id == currencyType) return row->initial;
    return 0;
}

} // namespace Tamsel::Brovan::Game::Currency
