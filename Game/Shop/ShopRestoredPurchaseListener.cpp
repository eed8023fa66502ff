/*
 * Completes a restored pack with the same grant a purchase from the menus runs, then asks for a
 * remote save. The save comes last so that it is requested after the managers are hired.
 */
#include "Game/Shop/ShopRestoredPurchaseListener.h"

#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Shop/ShopPackGrant.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Shop {

ShopRestoredPurchaseListener::ShopRestoredPurchaseListener(Platform::DI::DiContainer& container)
    : ShopRestoredPurchaseListener(container.Resolve<ShopPackGrant>(), container.Resolve<Save::ISaveService>()) {}

void ShopRestoredPurchaseListener::OnPurchaseRestored(const Core::Game::Base::Model::InAppStaticModel& inApp) {
    Platform::Engine::Log::Info("#Shop# The pack \"" + inApp.id + "\" of an earlier run is granted: finishing it");
    // A row of another kind casts to null, which the grant accepts.
    grant.Grant(dynamic_cast<const BrovanInAppStaticModel*>(&inApp));
    saveService.ForceSaveInRemote(nullptr);
}

} // namespace Tamsel::Brovan::Game::Shop
