#pragma once

#include <functional>

namespace Tamsel::Brovan::Game::Currency {

// What the currency events show: the header's counters, the menu on top of the stack (else the main menu) and
// the loading popup that a gems spend waits behind.
class ICurrencyMenus {
public:
    virtual ~ICurrencyMenus() = default;
    virtual void RefreshHeaderCurrencies() = 0;
    // Forces the header's gems tab visible and refreshes the gems shown.
    virtual void ShowHeaderGems() = 0;
    virtual void OnCurrencyRefresh() = 0;
    virtual void OnGemsSpendSuccess() = 0;
    // onHidden once the popup's hide animation has completed.
    virtual void HideLoadingPopup(std::function<void()> onHidden) = 0;
};

} // namespace Tamsel::Brovan::Game::Currency
