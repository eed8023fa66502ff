#pragma once

#include "Game/Season/SeasonOfferContent.h"

#include <memory>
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
    // Buys the offer's product in the store with the context "SEASON"; a pass in it is then registered and the
    // listener (the latest caller's), while it lives, hears the success.
    virtual void TryPurchaseSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                        const SeasonOfferContent& offer) {
        (void)purchaseListener;
        (void)offer;
    }
    // The post-season offer is bought: every step of both tracks follows.
    virtual void OnPostSeasonPurchaseSuccessful() {}
};

} // namespace Tamsel::Brovan::Game::Season
