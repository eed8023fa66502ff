/*
 * Passes the city's request for a rebuild on to the game's path finding, which is resolved once at
 * construction and held by reference.
 */
#include "Game/City/BrovanCityParhfindingSystem.h"

#include "Modules/PathFinding/Runtime/Primary/IPathfindingSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::City {

BrovanCityParhfindingSystem::BrovanCityParhfindingSystem(Platform::DI::DiContainer& container)
    : pathfinding(container.Resolve<Modules::Pathfinding::IPathfindingSystem>()) {}

void BrovanCityParhfindingSystem::Rebuild() { pathfinding.Rebuild(); }

} // namespace Tamsel::Brovan::Game::City
