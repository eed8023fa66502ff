#pragma once

namespace Tamsel::Brovan::Game::Currency {

// The gameplay-event hub's part that hears of money changes.
class ICurrencyUpdatesHub {
public:
    virtual ~ICurrencyUpdatesHub() = default;
    virtual void OnCurrencyUpdated() = 0;
};

} // namespace Tamsel::Brovan::Game::Currency
