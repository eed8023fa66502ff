#include "Game/Managers/ManagerServiceEventListener.h"

#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/IWelcomeMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Managers {

void ManagerServiceEventListener::RefreshMenus() {
    if (auto* shop = container.TryResolve<UI::IShopMenuController>()) shop->TryRefresh();
    if (auto* ui = container.TryResolve<UI::IBrovanUISystem>()) ui->WelcomeMenuController().TryRefresh();
}

} // namespace Tamsel::Brovan::Game::Managers
