#pragma once

#include "Game/Season/IBrovanSeasonPrizeClaimService.h"

namespace Tamsel::Brovan::Game::Season {

// Stand-in until the season prizes land: there is nothing to claim; only the lock is kept.
class DefaultBrovanSeasonPrizeClaimService : public IBrovanSeasonPrizeClaimService {
public:
    void Initialize() override {}
    void Dispose() override { claimPrizesLocked = true; }
    void SetClaimPrizesLocked(bool locked) override { claimPrizesLocked = locked; }
    bool ClaimPrizesLocked() const override { return claimPrizesLocked; }
    void CheckPrizeClaim() override {}
    void EnablePrizeClaim() override { claimPrizesLocked = false; }
    std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>>& PendingPrizesCache() override {
        return pending;
    }

private:
    bool claimPrizesLocked = false;
    std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>> pending;
};

} // namespace Tamsel::Brovan::Game::Season
