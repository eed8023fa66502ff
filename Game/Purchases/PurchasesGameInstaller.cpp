#include "Game/Purchases/PurchasesGameInstaller.h"

#include "Game/Purchases/Ports/DefaultPurchasesMenus.h"
#include "Game/Purchases/PurchasesService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Purchases {

void PurchasesGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Each gives way to a binding made first (tests bind fakes above the scene).
    Platform::DI::StandIn<IPurchasesMenus, DefaultPurchasesMenus>(container);
    Platform::DI::StandIn<IPurchasesService, PurchasesService>(container);
}

} // namespace Tamsel::Brovan::Game::Purchases
