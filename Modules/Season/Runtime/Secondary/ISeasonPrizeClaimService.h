#pragma once

#include <functional>

namespace Tamsel::Brovan::Season {

class SeasonPrizeController;

// Claims a prize step on the game server.
class ISeasonPrizeClaimService {
public:
    virtual ~ISeasonPrizeClaimService() = default;
    virtual bool CanClaimPrizes() const = 0;
    virtual void TryClaimPrize(SeasonPrizeController& prize, std::function<void(SeasonPrizeController&)> onClaimed,
                               std::function<void()> onFailed) = 0;
};

} // namespace Tamsel::Brovan::Season
