/*
 * Pairs each away interface with its default class in the container, covering both the services
 * and the ports they draw on.
 */
#include "Game/Away/BrovanAwayGameInstaller.h"

#include "Game/Away/BrovanAwaySimulatorService.h"
#include "Game/Away/BrovanAwayTimeService.h"
#include "Game/Away/Ports/IAwayOffices.h"
#include "Game/Away/ZonesAwayRooms.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Away {

void BrovanAwayGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using Platform::DI::StandIn;
    StandIn<IAwayOffices, NoAwayOffices>(container);
    StandIn<IAwayRooms, ZonesAwayRooms>(container);
    StandIn<Tamsel::Away::IAwayTimeService, BrovanAwayTimeService>(container);
    // The simulator's container constructor resolves IAwayOffices and IAwayRooms, so both pairings
    // above serve it.
    StandIn<Tamsel::Away::IAwaySimulatorService, BrovanAwaySimulatorService>(container);
}

} // namespace Tamsel::Brovan::Game::Away
