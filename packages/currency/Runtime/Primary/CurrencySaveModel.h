#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Currency {

// One soft currency as the save holds it: the runtime model's five fields.
struct CurrencySaveModel {
    virtual ~CurrencySaveModel() = default;

    std::string currencyType;
    double amount = 0;
    double amountPending = 0;
    double accumulatedAmount = 0;
    double lifetimeAmount = 0;

    static void Describe(Json::Members<CurrencySaveModel>& m) {
        m("currencyType", &CurrencySaveModel::currencyType);
        m("amount", &CurrencySaveModel::amount);
        m("amountPending", &CurrencySaveModel::amountPending);
        m("accumulatedAmount", &CurrencySaveModel::accumulatedAmount);
        m("lifetimeAmount", &CurrencySaveModel::lifetimeAmount);
    }
};

} // namespace Tamsel::Currency
