#pragma once

#include "packages/currency/Runtime/Secondary/ICurrencyStatistic.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}

namespace Tamsel::Currency {

// The currency counters as double counters named after the currency type in upper case.
class CurrencyStatistic : public ICurrencyStatistic {
public:
    explicit CurrencyStatistic(Statistics::IStatisticsSystem& statistics) : statistics(statistics) {}
    explicit CurrencyStatistic(Platform::DI::DiContainer& container);

    void AddToAccumulatedAmount(double amount, const std::string& currencyType) override;
    void SetCurrentAmount(double amount, const std::string& currencyType) override;
    void SetMaxReachedAmount(double amount, const std::string& currencyType) override;

private:
    Statistics::IStatisticsSystem& statistics;
};

} // namespace Tamsel::Currency
