#include "Game/Installers/SavingMainMenuUISystem.h"

#include "Game/Root/GameSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

void SavingMainMenuUISystem::ShowMainMenu(std::function<void()> onFinished) {
    if (GameSystem* game = container ? container->TryResolve<GameSystem>() : nullptr) game->SaveGame(false);
    DefaultBrovanUISystem::ShowMainMenu(std::move(onFinished));
}

} // namespace Tamsel::Brovan::Game::Installer
