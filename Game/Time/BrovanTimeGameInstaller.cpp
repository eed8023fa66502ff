/*
 * Gives the container its one rule for time: a request for the time service gets a single shared
 * BrovanTimeService.
 */
#include "Game/Time/BrovanTimeGameInstaller.h"

#include "Game/Time/BrovanTimeService.h"

namespace Tamsel::Brovan::Game::Time {

void BrovanTimeGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Tamsel::Time::ITimeService>().To<BrovanTimeService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Time
