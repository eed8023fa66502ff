/*
 * Registers the game's side of the energy module in the container: the stats provider, the events
 * listener and the menus port. The first two are bound unconditionally. The menus are bound only
 * when no binding exists yet, so a project's own menus must be bound before this runs.
 */
#include "Game/Energy/EnergyGameInstaller.h"

#include "Game/Energy/BrovanEnergyEventsListener.h"
#include "Game/Energy/BrovanEnergyStatsProvider.h"
#include "Game/Energy/Ports/DefaultEnergyMenus.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Energy {

void EnergyGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::Energy::IEnergyStatsProvider>().To<BrovanEnergyStatsProvider>().AsSingle();
    container.Bind<Brovan::Energy::IEnergyEventsListener>().To<BrovanEnergyEventsListener>().AsSingle();
    // Unless the project binds its own.
    if (!container.HasBinding<IEnergyMenus>()) container.Bind<IEnergyMenus>().To<DefaultEnergyMenus>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Energy
