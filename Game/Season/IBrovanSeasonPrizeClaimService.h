#pragma once

#include <deque>
#include <memory>

namespace Tamsel::Brovan::Season {
class SeasonPrizeController;
}

namespace Tamsel::Brovan::Game::Season {

// The season prize claims, queued and locked until the game scene lets them go.
class IBrovanSeasonPrizeClaimService {
public:
    virtual ~IBrovanSeasonPrizeClaimService() = default;
    // Creates an empty claim queue.
    virtual void Initialize() = 0;
    // Locks the claims.
    virtual void Dispose() = 0;
    // claimPrizesLocked: while set, no claim goes out.
    virtual void SetClaimPrizesLocked(bool locked) = 0;
    virtual bool ClaimPrizesLocked() const = 0;
    // When a season or post-season is active, lets the current season check its prize claims.
    virtual void CheckPrizeClaim() = 0;
    // Unlocks the claims, then checks them.
    virtual void EnablePrizeClaim() = 0;
    // The prizes claimed and not shown yet, oldest first.
    virtual std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>>& PendingPrizesCache() = 0;
};

} // namespace Tamsel::Brovan::Game::Season
