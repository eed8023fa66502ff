#include "Game/Managers/ManagerServiceEventListener.h"

#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/IWelcomeMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Managers {

void ManagerServiceEventListener::RefreshMenus() {
    if (auto* shop = container.TryResolve<UI::IShopMenuController>()) shop->TryRefresh();
    if (auto* ui = container.TryResolve<UI::IBrovanUISystem>()) {
        ui->WelcomeMenuController().TryRefresh();
        // A Capacity manager moves the vault's cap, which the money tab fills against.
        ui->Header().RefreshMoney();
    }
}

} // namespace Tamsel::Brovan::Game::Managers
