/*
 * Reaches the menus on behalf of energy. The main menu controller and the menu stack are looked up
 * on each call instead of at construction, so either may be absent: the refresh then does nothing
 * and the listener lookup returns null.
 */
#include "Game/Energy/Ports/DefaultEnergyMenus.h"

#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IMainMenuController.h"
#include "Modules/Energy/Runtime/Secondary/IEnergyEventsListener.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Energy {

void DefaultEnergyMenus::RefreshMainMenuEnergyBar() {
    auto* mainMenu = container.TryResolve<UI::IMainMenuController>();
    if (mainMenu && mainMenu->IsVisible()) mainMenu->RefreshEnergyBar();
}

Brovan::Energy::IEnergyEventsListener* DefaultEnergyMenus::TopMenuEnergyListener() {
    const auto* stack = container.TryResolve<UI::IBrovanMenuStack>();
    if (!stack) return nullptr;
    const std::vector<UI::IBrovanMenu*> open = stack->OpenMenus();
    // The front of the list counts as the top menu; one that does not listen to energy casts to
    // null.
    return open.empty() ? nullptr : dynamic_cast<Brovan::Energy::IEnergyEventsListener*>(open.front());
}

} // namespace Tamsel::Brovan::Game::Energy
