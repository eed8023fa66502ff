/*
 * Fetches sale records from the dynamic data by id, narrows each to the game's own class and, for
 * the active list, keeps those whose window holds one reading of the clock.
 */
#include "Game/Sales/BrovanSaleDynamicModelProvider.h"

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Sales {

BrovanSaleDynamicModelProvider::BrovanSaleDynamicModelProvider(Platform::DI::DiContainer& container)
    : BrovanSaleDynamicModelProvider(container.Resolve<Core::Game::Base::Model::IGameDynamicModel>(),
                                     container.Resolve<Core::ServerTimeController>()) {}

std::shared_ptr<BrovanSaleDynamicModel> BrovanSaleDynamicModelProvider::FindSale(const std::string& saleId) const {
    // The cast gives null both for a null record and for one of another class, so a single null
    // check covers both.
    return std::dynamic_pointer_cast<BrovanSaleDynamicModel>(dynamicData.GetSale(saleId));
}

std::vector<std::shared_ptr<BrovanSaleDynamicModel>> BrovanSaleDynamicModelProvider::GetActiveSales() const {
    // Read once, so that the whole list is judged at the same second.
    const long long now = serverClock.Time();
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> active;
    for (const std::string& id : dynamicData.Sales())
        if (std::shared_ptr<BrovanSaleDynamicModel> sale = FindSale(id); sale && sale->IsActive(now))
            active.push_back(std::move(sale));
    return active;
}

} // namespace Tamsel::Brovan::Game::Sales
