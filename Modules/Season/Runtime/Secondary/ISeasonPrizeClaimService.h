#pragma once

#include <functional>
#include <memory>

namespace Tamsel::Brovan::Season {

class SeasonPrizeController;

// Claims a prize step on the game server. The prize is shared: the claimed ones wait to be shown after their
// season may be gone.
class ISeasonPrizeClaimService {
public:
    virtual ~ISeasonPrizeClaimService() = default;
    virtual bool CanClaimPrizes() const = 0;
    virtual void TryClaimPrize(std::shared_ptr<SeasonPrizeController> prize,
                               std::function<void(SeasonPrizeController&)> onClaimed,
                               std::function<void()> onFailed) = 0;
};

} // namespace Tamsel::Brovan::Season
