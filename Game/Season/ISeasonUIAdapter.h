#pragma once

#include "Game/Season/SeasonOfferContent.h"

#include <string>

namespace Tamsel::Brovan::Game::Season {

// The facade through which menus and steps read the season's offers.
class ISeasonUIAdapter {
public:
    virtual ~ISeasonUIAdapter() = default;
    virtual bool IsSeasonActive() const = 0;
    virtual int GetCurrentSeasonPoints() const = 0;
    // The sprite of the season's own procedure type.
    virtual std::string GetSeasonProcedureTypeIcon() const = 0;
    // The season is active and the pass is not bought.
    virtual bool ShouldPremiumOfferBeVisible() const = 0;
    // The season is active, has a manager offer, and the player has not got the manager.
    virtual bool ShouldManagerOfferBeVisible() const = 0;
    // The season is active, the pass is not bought, and the manager offer is there and not got.
    virtual bool ShouldPackOfferBeVisible() const = 0;
    // A current season in its post-season (and, once it has its maximum points, the pass not bought).
    virtual bool ShouldPostSeasonOfferBeVisible() const = 0;
    virtual SeasonOfferContent GetSeasonPremiumPassOfferContent() const = 0;
    virtual SeasonOfferContent GetSeasonManagerOfferContent() const = 0;
    virtual SeasonOfferContent GetSeasonPackOfferContent() const = 0;
    // Shows the season prizes waiting to be shown.
    virtual void TryShowPendingPrizes() = 0;
};

} // namespace Tamsel::Brovan::Game::Season
