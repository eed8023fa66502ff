/*
 * Answers the money cap's two questions from live state: which level the vault zone has, and which
 * capacities belong to the city. Both methods look their system up in the container on every call
 * and keep no result, so a level gained or a city changed shows in the next answer.
 */
#include "Game/Currency/Ports/DefaultMoneyVaultQuery.h"

#include "Game/Currency/MoneyCapacityService.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"

namespace Tamsel::Brovan::Game::Currency {

DefaultMoneyVaultQuery::DefaultMoneyVaultQuery(Platform::DI::DiContainer& container)
    : DefaultMoneyVaultQuery(container.Resolve<BrovanGameStaticModel>(), &container) {}

std::optional<std::int32_t> DefaultMoneyVaultQuery::FindVaultLevel() const {
    // A null container and an unbound registry end the same way, with no level rather than a level
    // of 0.
    auto* zones = container ? container->TryResolve<Tamsel::Zones::IZonesSystem>() : nullptr;
    if (!zones) return std::nullopt;
    const auto* vault = zones->FindFirst([](const Tamsel::Zones::ZoneController& zone) {
        return zone.Model().Template().zoneType == MoneyCapacityService::VAULT_TYPE_ID;
    });
    if (!vault) return std::nullopt;
    return vault->Model().level;
}

std::vector<double> DefaultMoneyVaultQuery::CurrentCityMoneyCapacity() const {
    // Once a city system is bound the answer is given in this branch: no loaded city, or a row of
    // another type, yields an empty list and not the first row used below.
    if (auto* cities = container ? container->TryResolve<Tamsel::City::ICitySystem>() : nullptr) {
        const Tamsel::City::CityController* city = cities->CurrentLoadedCity();
        const auto* row = city ? dynamic_cast<const BrovanCityStaticModel*>(city->Model().staticModel.get()) : nullptr;
        return row ? row->moneyCapacity : std::vector<double>();
    }
    // Without cities (the currencies alone): the first city row, the one a new game starts in.
    for (const auto& [id, city] : staticModel.Cities())
        if (city) return city->moneyCapacity;
    return {};
}

} // namespace Tamsel::Brovan::Game::Currency
