/*
 * Keeps the current and the highest amount of each currency type as separate counters, with the
 * type passed in on every call, so one instance serves several currencies.
 */
#pragma once

#include "packages/premium_currency/Runtime/Secondary/IPremiumCurrencyStatistic.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}

namespace Tamsel::PremiumCurrency {

// "CURRENT_PREMIUM_CURRENCY_" and "MAX_REACH_PREMIUM_CURRENCY_" + the type in upper case, double counters.
class PremiumCurrencyStatistic : public IPremiumCurrencyStatistic {
public:
    explicit PremiumCurrencyStatistic(Statistics::IStatisticsSystem& statistics) : statistics(statistics) {}
    explicit PremiumCurrencyStatistic(Platform::DI::DiContainer& container);

    void SetCurrentAmount(double amount, const std::string& currencyType) override;
    void SetMaxReachedAmount(double amount, const std::string& currencyType) override;

private:
    // Not owned: the statistics system must outlive this object.
    Statistics::IStatisticsSystem& statistics;
};

} // namespace Tamsel::PremiumCurrency
