#pragma once

#include "packages/currency/Runtime/Primary/CurrencySaveModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Tamsel::City {

// Offered for a game that saves each city on its own; this game saves only the city level.
struct CitySummaryPersistentModel {
    double hourlyIncome = 0;
    float totalProgress = 0;
};

template <class ZoneRecord>
struct CityPersistentModel {
    CityPersistentModel() { currency.currencyType = "Money"; }
    explicit CityPersistentModel(double initialMoney) : CityPersistentModel() {
        currency.amount = initialMoney;
        currency.accumulatedAmount = initialMoney;
        currency.lifetimeAmount = initialMoney;
    }

    std::int64_t timestamp = 0;
    std::map<std::string, std::shared_ptr<ZoneRecord>> zones;
    Currency::CurrencySaveModel currency;
    CitySummaryPersistentModel sumaryPersistentModel;
};

} // namespace Tamsel::City
