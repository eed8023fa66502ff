#pragma once

#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"

#include <string>
#include <utility>

namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::PremiumCurrency {

// A premium amount read from the profile's resource of the controller's type (0 while the profile lacks it).
// Affording means holding at least the price; spending is the server's business.
class ProfileResourceController : public Currency::Primary::IPremiumCurrencyController {
public:
    ProfileResourceController(std::string currencyType, const Core::User::UserModel& profile)
        : currencyType(std::move(currencyType)), profile(profile) {}

    const std::string& CurrencyType() const override { return currencyType; }
    bool CanAffordPremiumPrice(int amount) const override { return GetPremiumAmount() >= amount; }
    int GetPremiumAmount() const override;
    void SpendPremiumCurrency(int) override {}

protected:
    const Core::User::UserModel& Profile() const { return profile; }

private:
    std::string currencyType;
    const Core::User::UserModel& profile;
};

} // namespace Tamsel::PremiumCurrency
