#pragma once

#include <string>

namespace Tamsel::Currency {

// Told after every add and every spend, with the change and the new balance.
class ICurrencyEventListener {
public:
    virtual ~ICurrencyEventListener() = default;
    virtual void OnAmountAdded(double delta, double total, const std::string& currencyType, const std::string& tag) = 0;
    virtual void OnAmountSpent(double delta, double total, const std::string& currencyType, const std::string& tag) = 0;
};

} // namespace Tamsel::Currency
