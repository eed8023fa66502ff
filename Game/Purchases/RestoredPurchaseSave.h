#pragma once

#include "Core/Game/InApp/IRestoredPurchaseListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game::Purchases {

// A pack paid in an earlier run and granted by the server now: the save's remote copy is forced, as after any
// purchase. PLACEHOLDER until the shop hires the pack's managers first.
class RestoredPurchaseSave : public Core::InApp::IRestoredPurchaseListener {
public:
    explicit RestoredPurchaseSave(Save::ISaveService& saveService) : saveService(saveService) {}
    explicit RestoredPurchaseSave(Platform::DI::DiContainer& container);

    void OnPurchaseRestored(const Core::Game::Base::Model::InAppStaticModel& inApp) override;

private:
    Save::ISaveService& saveService;
};

} // namespace Tamsel::Brovan::Game::Purchases
