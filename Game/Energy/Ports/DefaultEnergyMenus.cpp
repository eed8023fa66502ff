#include "Game/Energy/Ports/DefaultEnergyMenus.h"

#include "Game/UI/IMainMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Energy {

void DefaultEnergyMenus::RefreshMainMenuEnergyBar() {
    auto* mainMenu = container.TryResolve<UI::IMainMenuController>();
    if (mainMenu && mainMenu->IsVisible()) mainMenu->RefreshEnergyBar();
}

} // namespace Tamsel::Brovan::Game::Energy
