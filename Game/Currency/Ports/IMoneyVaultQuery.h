#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Tamsel::Brovan::Game::Currency {

// What the money capacity reads of the zones and the city.
class IMoneyVaultQuery {
public:
    virtual ~IMoneyVaultQuery() = default;
    // The level of the first zone whose row is of type "MoneyVault"; none without such a zone.
    virtual std::optional<std::int32_t> FindVaultLevel() const = 0;
    // The loaded city row's capacities by vault level; empty while no city is loaded.
    virtual std::vector<double> CurrentCityMoneyCapacity() const = 0;
};

} // namespace Tamsel::Brovan::Game::Currency
