/*
 * Asks the game saver, if one is bound, to save whenever this menu is about to show, after the
 * base menu's own step.
 */
#include "Game/UI/SavingMainMenu.h"

#include "Game/Save/Ports/IGameSaver.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void SavingMainMenu::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    gameSaver = container.TryResolve<IGameSaver>();
}

void SavingMainMenu::PreShow() {
    BrovanMenu::PreShow();
    if (gameSaver) gameSaver->SaveGame(false);
}

} // namespace Tamsel::Brovan::Game::UI
