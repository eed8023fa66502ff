/*
 * Works out how much money the vault can hold, now and one level up. The city's capacity list is
 * indexed by the vault's level and the entry is raised by the managers' multiplier. Nothing is
 * cached, so each call reflects the current city, level and managers.
 */
#include "Game/Currency/MoneyCapacityService.h"

#include "Game/Currency/Ports/IMoneyVaultQuery.h"
#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <vector>

namespace Tamsel::Brovan::Game::Currency {

namespace {

// No city loaded reads as a single 0.
std::vector<double> Capacities(const IMoneyVaultQuery& vault) {
    std::vector<double> capacities = vault.CurrentCityMoneyCapacity();
    if (capacities.empty()) capacities.push_back(0);
    return capacities;
}

// Levels count from 1 and are clamped to the list: with 5 entries, level 0 gives 0, level 3 gives
// 2 and level 9 gives 4. The count must be at least 1, which Capacities ensures.
std::size_t Index(std::int32_t level, std::size_t count) {
    const std::int64_t last = static_cast<std::int64_t>(count) - 1;
    return static_cast<std::size_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0, last));
}

} // namespace

MoneyCapacityService::MoneyCapacityService(Platform::DI::DiContainer& container)
    : MoneyCapacityService(container.Resolve<IMoneyVaultQuery>(),
                           container.Resolve<Managers::IManagerMultipliersService>()) {}

std::int32_t MoneyCapacityService::VaultLevel() const { return vault.FindVaultLevel().value_or(1); }

double MoneyCapacityService::GetVaultCapacity(std::int32_t level) const {
    const std::vector<double> capacities = Capacities(vault);
    // The multiplier is a fraction on top: 1000 with 0.25 gives 1250.
    return capacities[Index(level, capacities.size())] * (1 + managers.GetTotalCapacityMultiplier());
}

double MoneyCapacityService::CurrencyCapacity() const { return GetVaultCapacity(VaultLevel()); }

double MoneyCapacityService::NextCurrencyCapacity() const {
    const std::vector<double> capacities = Capacities(vault);
    const std::size_t next = Index(VaultLevel(), capacities.size()) + 1;
    // Returns 0 at the last level. With {100, 200, 300}, level 2 reads 300, while level 3 has no
    // next entry.
    if (next > capacities.size() - 1) return 0;
    return capacities[next] * (1 + managers.GetTotalCapacityMultiplier());
}

} // namespace Tamsel::Brovan::Game::Currency
