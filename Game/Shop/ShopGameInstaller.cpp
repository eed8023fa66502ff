/*
 * Wires the shop into the container. The availability rules and the restored purchase listener are
 * bound under their interfaces; the pack grant and the menus' adapter under their own class, the
 * type by which the listener and the adapter resolve the grant.
 */
#include "Game/Shop/ShopGameInstaller.h"

#include "Game/Shop/ShopItemAvailabilityService.h"
#include "Game/Shop/ShopPackGrant.h"
#include "Game/Shop/ShopRestoredPurchaseListener.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Shop {

void ShopGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::DI::StandIn<Brovan::Shop::IShopItemAvailabilityService, ShopItemAvailabilityService>(container);
    Platform::DI::StandIn<ShopPackGrant, ShopPackGrant>(container);
    Platform::DI::StandIn<UIShopAdapter, UIShopAdapter>(container);
    Platform::DI::StandIn<Core::InApp::IRestoredPurchaseListener, ShopRestoredPurchaseListener>(container);
}

} // namespace Tamsel::Brovan::Game::Shop
