#include "Game/Currency/Ports/DefaultMoneyVaultQuery.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

DefaultMoneyVaultQuery::DefaultMoneyVaultQuery(Platform::DI::DiContainer& container)
    : DefaultMoneyVaultQuery(container.Resolve<BrovanGameStaticModel>()) {}

std::vector<double> DefaultMoneyVaultQuery::CurrentCityMoneyCapacity() const {
    for (const auto& [id, city] : staticModel.Cities())
        if (city) return city->moneyCapacity;
    return {};
}

} // namespace Tamsel::Brovan::Game::Currency
