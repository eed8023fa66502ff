#pragma once

#include <string>

namespace Tamsel::PremiumCurrency {

// Counters of a premium amount.
class IPremiumCurrencyStatistic {
public:
    virtual ~IPremiumCurrencyStatistic() = default;
    virtual void SetCurrentAmount(double amount, const std::string& currencyType) = 0;
    // Raises the maximum to the amount; never lowers it.
    virtual void SetMaxReachedAmount(double amount, const std::string& currencyType) = 0;
};

} // namespace Tamsel::PremiumCurrency
