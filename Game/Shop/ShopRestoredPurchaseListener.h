#pragma once

#include "Core/Game/InApp/IRestoredPurchaseListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game::Shop {

class ShopPackGrant;

// A pack paid in an earlier run and granted by the server at this start: the shop's success step (its managers
// hired, its gems reported), then the remote save forced, as after any purchase.
class ShopRestoredPurchaseListener : public Core::InApp::IRestoredPurchaseListener {
public:
    ShopRestoredPurchaseListener(const ShopPackGrant& grant, Save::ISaveService& saveService)
        : grant(grant), saveService(saveService) {}
    explicit ShopRestoredPurchaseListener(Platform::DI::DiContainer& container);

    void OnPurchaseRestored(const Core::Game::Base::Model::InAppStaticModel& inApp) override;

private:
    const ShopPackGrant& grant;
    Save::ISaveService& saveService;
};

} // namespace Tamsel::Brovan::Game::Shop
