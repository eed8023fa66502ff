/*
 * Decides which class answers object selections: resolving the select listener interface from this
 * container yields the game's own implementation.
 */
#include "Game/Select/BrovanSelectGameInstaller.h"

#include "Game/Select/BrovanSelectServiceEventsListener.h"

namespace Tamsel::Brovan::Game::Select {

void BrovanSelectGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Tamsel::Select::ISelectServiceEventsListener>().To<BrovanSelectServiceEventsListener>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Select
