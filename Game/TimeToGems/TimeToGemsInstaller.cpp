/*
 * Binds the gem price interface to one shared TimeToGemsService, which the container can build
 * from its own bindings.
 */
#include "Game/TimeToGems/TimeToGemsInstaller.h"

#include "Game/TimeToGems/TimeToGemsService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::TimeToGems {

void TimeToGemsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ITimeToGemsService>().To<TimeToGemsService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::TimeToGems
