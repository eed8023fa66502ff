#pragma once

#include "Game/Currency/Ports/IMoneyVaultQuery.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Currency {

// Stand-in until the zones and the city land: there is no vault zone, and the city is the game data's first
// city row, the one a new game starts in.
class DefaultMoneyVaultQuery : public IMoneyVaultQuery {
public:
    explicit DefaultMoneyVaultQuery(const BrovanGameStaticModel& staticModel) : staticModel(staticModel) {}
    explicit DefaultMoneyVaultQuery(Platform::DI::DiContainer& container);

    std::optional<std::int32_t> FindVaultLevel() const override { return std::nullopt; }
    std::vector<double> CurrentCityMoneyCapacity() const override;

private:
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::Currency
