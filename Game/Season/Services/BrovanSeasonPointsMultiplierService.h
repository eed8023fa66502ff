/*
 * Adapts the managers' multiplier to the interface the season module asks, holding a reference to
 * the source and no value of its own.
 */
#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Managers {
class IManagerMultipliersService;
}

namespace Tamsel::Brovan::Game::Season {

// The held season-points managers' multiplier, never below 1.
class BrovanSeasonPointsMultiplierService : public Brovan::Season::ISeasonPointsMultiplierService {
public:
    explicit BrovanSeasonPointsMultiplierService(const Managers::IManagerMultipliersService& managers)
        : managers(managers) {}
    explicit BrovanSeasonPointsMultiplierService(Platform::DI::DiContainer& container);

    float GetPointsMultiplier() const override;

private:
    // Not owned: it has to outlive this service, because GetPointsMultiplier reads through it.
    const Managers::IManagerMultipliersService& managers;
};

} // namespace Tamsel::Brovan::Game::Season
