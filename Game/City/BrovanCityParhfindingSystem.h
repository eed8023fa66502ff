#pragma once

#include "packages/city/Runtime/Secondary/ICityPathfindingSystem.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Modules::Pathfinding {
class IPathfindingSystem;
}

namespace Tamsel::Brovan::Game::City {

// Rescans the walking grid of the game's path finding.
class BrovanCityParhfindingSystem : public Tamsel::City::ICityPathfindingSystem {
public:
    explicit BrovanCityParhfindingSystem(Platform::DI::DiContainer& container);
    void Rebuild() override;

private:
    Modules::Pathfinding::IPathfindingSystem& pathfinding;
};

} // namespace Tamsel::Brovan::Game::City
