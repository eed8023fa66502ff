/*
 * Refuses claims up front and, if one is tried anyway, drops both callbacks unrun, so no reply
 * reaches the season.
 */
#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonPrizeClaimService.h"

namespace Tamsel::Brovan::Season {

// No prize is ever claimed.
class DefaultSeasonPrizeClaimService : public ISeasonPrizeClaimService {
public:
    bool CanClaimPrizes() const override { return false; }
    void TryClaimPrize(std::shared_ptr<SeasonPrizeController>, std::function<void(SeasonPrizeController&)>,
                       std::function<void()>) override {}
};

} // namespace Tamsel::Brovan::Season
