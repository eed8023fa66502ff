/*
 * Binds the people system interface to its implementation as a single instance, so those resolving
 * it share one system.
 */
#include "Game/People/BrovanPeopleInstaller.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleSystem.h"

namespace Tamsel::Brovan::Game::People {

void BrovanPeopleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::People::IBrovanPeopleSystem>().To<Brovan::People::BrovanPeopleSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::People
