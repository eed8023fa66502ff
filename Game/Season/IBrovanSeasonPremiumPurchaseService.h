#pragma once

namespace Tamsel::Brovan::Game::Season {

// A bought pass whose registration on the server failed is marked, and registered again later.
class IBrovanSeasonPremiumPurchaseService {
public:
    virtual ~IBrovanSeasonPremiumPurchaseService() = default;
    // While the marked season is current and the profile does not show its pass, registers it again quietly;
    // a mark of another season, or of a pass the profile shows, is dropped.
    virtual void RetryPendingPassRegistration() = 0;
};

} // namespace Tamsel::Brovan::Game::Season
