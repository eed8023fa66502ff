/*
 * Registers the formulas under their own class and the listener under its interface, each as a
 * single. The collaborators their constructors resolve are not bound here.
 */
#include "Game/Bonuses/BrovanBonusesGameInstaller.h"

#include "Game/Bonuses/BrovanBonusesEventsListener.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Bonuses {

void BrovanBonusesGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<BrovanBonusesService>().AsSingle();
    container.Bind<Brovan::Bonuses::IBonusesEventsListener>().To<BrovanBonusesEventsListener>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Bonuses
