/*
 * Registers the prestige service and its rank rows as singletons, then fills in a default saver
 * only when the container has none yet, so a saver of the game's own takes the place only if it is
 * bound before this runs.
 */
#include "Game/Prestige/PrestigeGameInstaller.h"

#include "Game/Prestige/BrovanPrestigeRankStaticModelProvider.h"
#include "Game/Prestige/BrovanPrestigeService.h"
#include "Game/Save/Ports/DefaultGameSaver.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Prestige {

void PrestigeGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::Prestige::IPrestigeService>().To<BrovanPrestigeService>().AsSingle();
    container.Bind<Brovan::Prestige::IPrestigeRankStaticModelProvider>()
        .To<BrovanPrestigeRankStaticModelProvider>()
        .AsSingle();
    // Without a game root nothing plays, so nothing is saved.
    if (!container.HasBinding<IGameSaver>()) container.Bind<IGameSaver>().To<DefaultGameSaver>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Prestige
