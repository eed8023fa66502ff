#pragma once

#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeClaimService.h"

#include <deque>
#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class CallFactory;
}
namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}

namespace Tamsel::Brovan::Game::Season {

class ISeasonMenus;

// Claims the season's steps on the game server, one call each, and queues the claimed prizes until they are
// shown. Locked from its initialisation until the game scene enables it, and again once disposed.
class BrovanSeasonPrizeClaimService : public Brovan::Season::ISeasonPrizeClaimService,
                                      public IBrovanSeasonPrizeClaimService {
public:
    struct Collaborators {
        Brovan::Season::ISeasonsSystem& seasons;
        ISeasonMenus& menus;
        Core::CallFactory& calls;
        Tutorial::IBrovanTutorialsHelper& tutorials;
    };
    explicit BrovanSeasonPrizeClaimService(Collaborators collaborators);
    explicit BrovanSeasonPrizeClaimService(Platform::DI::DiContainer& container);
    ~BrovanSeasonPrizeClaimService() override;

    void Initialize() override;
    void Dispose() override;
    void SetClaimPrizesLocked(bool locked) override { _claimPrizesLocked = locked; }
    bool ClaimPrizesLocked() const override { return _claimPrizesLocked; }
    void EnablePrizeClaim() override;
    void CheckPrizeClaim() override;
    std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>>& PendingPrizesCache() override {
        return _pendingPrizesCache;
    }

    // Not while locked or a tutorial runs; with a menu open only under the prize or special-case menu.
    bool CanClaimPrizes() const override;
    // The claim goes out with no loading popup; a refusal or no answer runs onFailed.
    void TryClaimPrize(std::shared_ptr<Brovan::Season::SeasonPrizeController> prize,
                       std::function<void(Brovan::Season::SeasonPrizeController&)> onClaimed,
                       std::function<void()> onFailed) override;

private:
    Collaborators c;
    bool _claimPrizesLocked = true;
    std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>> _pendingPrizesCache;
    // Replies after the service is gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Game::Season
