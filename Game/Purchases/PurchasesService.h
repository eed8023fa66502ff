#pragma once

#include "Game/Purchases/IPurchasesService.h"
#include "Platform/Common/LivenessToken.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class CallFactory;
}
namespace Tamsel::Core::User {
class UserModel;
}
namespace Tamsel::Save {
class ISaveService;
}
namespace Tamsel::Currency::Primary {
class IPremiumCurrencyController;
}
namespace Tamsel::Brovan::Game::Currency {
class BrovanCurrencyEventListener;
}

namespace Tamsel::Brovan::Game::Purchases {

class IPurchasesMenus;

// Spends gems on the server behind the loading popup. It subtracts nothing itself: the reply's profile holds
// the gems left. A success refreshes the gems shown and forces a remote save; a failure saves nothing.
class PurchasesService : public IPurchasesService {
public:
    struct Ports {
        Core::CallFactory& calls;
        const Core::User::UserModel& profile;
        // The gems' controller, which names their resource in the profile; null before the currencies are set up.
        std::function<const Tamsel::Currency::Primary::IPremiumCurrencyController*()> gems;
        Currency::BrovanCurrencyEventListener& currencyEvents;
        IPurchasesMenus& menus;
        Save::ISaveService& saveService;
    };

    explicit PurchasesService(Ports ports) : ports(ports) {}
    explicit PurchasesService(Platform::DI::DiContainer& container);

    void SpendGems(int amount, std::function<void()> successResponse, std::function<void()> failResponse = {}) override;

private:
    void Send(int amount, std::function<void()> successResponse, std::function<void()> failResponse);
    void CheckGemsResource() const;

    Ports ports;
    // A reply that comes after the scene let go of the service tells nobody.
    Platform::LivenessToken life;
};

} // namespace Tamsel::Brovan::Game::Purchases
