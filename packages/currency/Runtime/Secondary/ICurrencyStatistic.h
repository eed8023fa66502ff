#pragma once

#include <string>

namespace Tamsel::Currency {

// The counters a soft currency keeps of itself.
class ICurrencyStatistic {
public:
    virtual ~ICurrencyStatistic() = default;
    virtual void AddToAccumulatedAmount(double amount, const std::string& currencyType) = 0;
    virtual void SetCurrentAmount(double amount, const std::string& currencyType) = 0;
    // Raises the maximum to the amount; never lowers it.
    virtual void SetMaxReachedAmount(double amount, const std::string& currencyType) = 0;
};

} // namespace Tamsel::Currency
