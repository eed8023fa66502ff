#pragma once

#include <string>

namespace Tamsel::Currency {

// One soft currency's runtime state.
struct CurrencyModel {
    virtual ~CurrencyModel() = default;

    std::string currencyType;
    double amount = 0;
    // A value callers may park beside the balance; only read and written through its accessors.
    double amountPending = 0;
    // Everything added since the last reset, after capping.
    double accumulatedAmount = 0;
    // Everything ever added; a reset keeps it.
    double lifetimeAmount = 0;
};

} // namespace Tamsel::Currency
