/*
 * Keeps a currency's counters in the statistics system, each with its own kind of write: the
 * accumulated one is added to, the current one overwritten and the maximum raised.
 */
#include "packages/currency/Runtime/Primary/CurrencyStatistic.h"

#include "packages/currency/Runtime/Primary/CurrencyStatisticConstants.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Currency {

namespace {

// "cash" after the prefix "CURRENT_" gives "CURRENT_CASH"; types that differ only in ASCII case
// share their counters.
std::string Name(const char* prefix, const std::string& currencyType) {
    return prefix + Platform::ToUpperAscii(currencyType);
}

} // namespace

// Only a reference is kept, so the statistics system must outlive this object.
CurrencyStatistic::CurrencyStatistic(Platform::DI::DiContainer& container)
    : CurrencyStatistic(container.Resolve<Statistics::IStatisticsSystem>()) {}

void CurrencyStatistic::AddToAccumulatedAmount(double amount, const std::string& currencyType) {
    statistics.AddDouble(Name(CurrencyStatisticConstants::ACUMULATED, currencyType), amount);
}

void CurrencyStatistic::SetCurrentAmount(double amount, const std::string& currencyType) {
    statistics.SetDouble(Name(CurrencyStatisticConstants::CURRENT, currencyType), amount);
}

void CurrencyStatistic::SetMaxReachedAmount(double amount, const std::string& currencyType) {
    statistics.RaiseDouble(Name(CurrencyStatisticConstants::MAX_REACH, currencyType), amount);
}

} // namespace Tamsel::Currency
