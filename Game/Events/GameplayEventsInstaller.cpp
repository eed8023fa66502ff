#include "Game/Events/GameplayEventsInstaller.h"

#include "Game/Events/GameplayEventsListener.h"
#include "Game/Save/Ports/DefaultGameSaver.h"
#include "Game/UI/DefaultBrovanMenuStack.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Events {

void GameplayEventsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::Events::IGameplayEventsListener, Currency::ICurrencyUpdatesHub>()
        .To<GameplayEventsListener>()
        .AsSingle();
    // Until the menus bind their stack; without a game root nothing plays, so nothing is saved.
    if (!container.HasBinding<UI::IBrovanMenuStack>())
        container.Bind<UI::IBrovanMenuStack>().To<UI::DefaultBrovanMenuStack>().AsSingle();
    if (!container.HasBinding<IGameSaver>()) container.Bind<IGameSaver>().To<DefaultGameSaver>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Events
