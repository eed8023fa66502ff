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
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}
namespace Tamsel::Core::InApp {
class IInAppSystem;
class INativeInAppSystem;
class InGameSystem;
} // namespace Tamsel::Core::InApp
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

// The purchase facade over the in-app and in-game purchase systems and the gems spend, each step behind the
// loading popup running when the popup's animation has completed. It keeps no state between calls: each
// operation's request and callbacks live in its closures, and whether a purchase is running is the purchase
// systems' to know. It subtracts nothing itself: the replies' profile holds the new balances.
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
        // The purchase systems, the store layer and the game data; without one, what needs it fails (logged).
        Core::InApp::IInAppSystem* inApps = nullptr;
        Core::InApp::InGameSystem* inGames = nullptr;
        const Core::InApp::INativeInAppSystem* store = nullptr;
        const Core::Game::Base::Model::IGameStaticModel* gameData = nullptr;
    };

    explicit PurchasesService(Ports ports) : ports(std::move(ports)) {}
    explicit PurchasesService(Platform::DI::DiContainer& container);

    void SpendGems(int amount, std::function<void()> successResponse, std::function<void()> failResponse = {}) override;
    void PurchaseInApp(const InAppData& inAppData, std::function<void()> successResponse,
                       std::function<void()> failResponse, std::function<void()> cancelResponse) override;
    void PurchaseInGame(const InGameData& inGameData, std::function<void()> successResponse,
                        std::function<void()> failResponse, std::function<void()> cancelResponse) override;
    std::string GetInAppPrice(const std::string& inAppSKU) const override;
    std::shared_ptr<const Core::Game::Base::Model::InGameStaticModel> GetInGame(const std::string& id) const override;

private:
    struct Responses {
        std::function<void()> success, fail, cancel;
    };

    void Send(int amount, std::function<void()> successResponse, std::function<void()> failResponse);
    void CheckGemsResource() const;
    // Hides the popup, then runs the step the purchase call's result code calls for.
    void EndPurchase(const std::string& id, int result, Responses responses);

    Ports ports;
    // A reply that comes after the scene let go of the service tells nobody.
    Platform::LivenessToken life;
};

} // namespace Tamsel::Brovan::Game::Purchases
