#pragma once

namespace Tamsel::Brovan::Game::UI {

// What the season offer menu tells its controller: a card sold, or the player closed it.
class ISeasonOfferMenuEventsListener {
public:
    virtual ~ISeasonOfferMenuEventsListener() = default;
    virtual void OnCloseButtonClick() = 0;
    virtual void OnPurchaseSuccessful() = 0;
};

// The same of the post-season offer menu.
class IPostSeasonOfferMenuEventsListener {
public:
    virtual ~IPostSeasonOfferMenuEventsListener() = default;
    virtual void OnPurchaseSuccessful() = 0;
    virtual void OnCloseButtonClick() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
