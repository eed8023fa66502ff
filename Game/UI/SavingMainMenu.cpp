#include "Game/UI/SavingMainMenu.h"

#include "Game/Save/Ports/IGameSaver.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void SavingMainMenu::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    this->container = &container;
}

void SavingMainMenu::PreShow() {
    BrovanMenu::PreShow();
    // Looked up as it shows: the scene's UI is injected before the game binds its saver.
    if (!gameSaver && container) gameSaver = container->TryResolve<IGameSaver>();
    if (gameSaver) gameSaver->SaveGame(false);
}

} // namespace Tamsel::Brovan::Game::UI
