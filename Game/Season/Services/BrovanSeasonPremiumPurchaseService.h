#pragma once

#include "Game/Season/IBrovanSeasonPremiumPurchaseService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPremiumPurchaseService.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core {
class CallFactory;
}
namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
}
namespace Tamsel::Brovan::User {
class BrovanUserModel;
}
namespace Tamsel::Brovan::Game::Purchases {
class IPurchasesMenus;
}

namespace Tamsel::Brovan::Game::Season {

class ISeasonMenus;

// Registers a bought pass with "Season/PurchasePremium" behind the loading popup. Until the server holds it, a
// preference names the season whose pass is paid and not registered; a failure shows the purchase error popup
// and the mark stays, for RetryPendingPassRegistration.
class BrovanSeasonPremiumPurchaseService : public Brovan::Season::ISeasonPremiumPurchaseService,
                                           public IBrovanSeasonPremiumPurchaseService {
public:
    static constexpr const char* PENDING_PASS_KEY = "SeasonPassPendingRegistration";

    struct Collaborators {
        Core::CallFactory& calls;
        Purchases::IPurchasesMenus& loading;
        ISeasonMenus& menus;
        Brovan::Season::ISeasonsSystem& seasons;
        const User::BrovanUserModel* profile;
        Platform::Engine::Preferences* preferences;
    };
    explicit BrovanSeasonPremiumPurchaseService(Collaborators collaborators) : c(collaborators) {}
    explicit BrovanSeasonPremiumPurchaseService(Platform::DI::DiContainer& container);

    void RegisterPremiumPassPurchase(std::function<void()> onSuccess) override;
    void RetryPendingPassRegistration() override;
    // The season whose pass waits for its registration; empty for none.
    std::string PendingSeason() const;

private:
    std::string CurrentSeasonId() const;
    void Mark(const std::string& seasonId);
    void Unmark();

    Collaborators c;
    std::function<void()> _onSuccess;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Game::Season
