#pragma once

#include "Game/Currency/Ports/IMoneyVaultQuery.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Currency {

// The vault is the scene's first zone whose row is of type "MoneyVault" (none without a zones registry); the
// capacities are those of the loaded city's row (the game data's first city row where no cities are bound).
class DefaultMoneyVaultQuery : public IMoneyVaultQuery {
public:
    explicit DefaultMoneyVaultQuery(const BrovanGameStaticModel& staticModel,
                                    Platform::DI::DiContainer* container = nullptr)
        : staticModel(staticModel), container(container) {}
    explicit DefaultMoneyVaultQuery(Platform::DI::DiContainer& container);

    std::optional<std::int32_t> FindVaultLevel() const override;
    std::vector<double> CurrentCityMoneyCapacity() const override;

private:
    const BrovanGameStaticModel& staticModel;
    // The zones registry is bound after the currencies, so it is looked up when first asked.
    Platform::DI::DiContainer* container;
};

} // namespace Tamsel::Brovan::Game::Currency
