#pragma once

#include "packages/currency/Runtime/Primary/ICurrencyCapacityService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Managers {
class IManagerMultipliersService;
}

namespace Tamsel::Brovan::Game::Currency {

class IMoneyVaultQuery;

// The money's cap: the loaded city's capacity at the money vault's level, times 1 + the hired capacity managers'
// sum. Recomputed on every query; 0 (no city loaded) means no cap.
class MoneyCapacityService : public Tamsel::Currency::ICurrencyCapacityService {
public:
    static constexpr const char* VAULT_TYPE_ID = "MoneyVault";

    MoneyCapacityService(const IMoneyVaultQuery& vault, const Managers::IManagerMultipliersService& managers)
        : vault(vault), managers(managers) {}
    explicit MoneyCapacityService(Platform::DI::DiContainer& container);

    double CurrencyCapacity() const override;
    double NextCurrencyCapacity() const override;
    double GetVaultCapacity(std::int32_t level) const override;

private:
    std::int32_t VaultLevel() const;

    const IMoneyVaultQuery& vault;
    const Managers::IManagerMultipliersService& managers;
};

} // namespace Tamsel::Brovan::Game::Currency
