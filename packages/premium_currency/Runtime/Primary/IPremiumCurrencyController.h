#pragma once

#include <string>

namespace Tamsel::Currency::Primary {

// A premium amount held by the server in the player's profile; read from the profile on every query.
class IPremiumCurrencyController {
public:
    virtual ~IPremiumCurrencyController() = default;
    virtual const std::string& CurrencyType() const = 0;
    virtual bool CanAffordPremiumPrice(int amount) const = 0;
    virtual int GetPremiumAmount() const = 0;
    virtual void SpendPremiumCurrency(int amount) = 0;
};

} // namespace Tamsel::Currency::Primary
