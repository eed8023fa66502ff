/*
 * Turns each premium amount into a write to the statistics system, under a name built from the
 * currency type: "gems" gives CURRENT_PREMIUM_CURRENCY_GEMS.
 */
#include "packages/premium_currency/Runtime/Primary/PremiumCurrencyStatistic.h"

#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::PremiumCurrency {

PremiumCurrencyStatistic::PremiumCurrencyStatistic(Platform::DI::DiContainer& container)
    : PremiumCurrencyStatistic(container.Resolve<Statistics::IStatisticsSystem>()) {}

void PremiumCurrencyStatistic::SetCurrentAmount(double amount, const std::string& currencyType) {
    statistics.SetDouble("CURRENT_PREMIUM_CURRENCY_" + Platform::ToUpperAscii(currencyType), amount);
}

// RaiseDouble keeps the peak where SetDouble would overwrite it: after 80, an amount of 50 leaves
// 80.
void PremiumCurrencyStatistic::SetMaxReachedAmount(double amount, const std::string& currencyType) {
    statistics.RaiseDouble("MAX_REACH_PREMIUM_CURRENCY_" + Platform::ToUpperAscii(currencyType), amount);
}

} // namespace Tamsel::PremiumCurrency
