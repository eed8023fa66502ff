#pragma once

#include "packages/currency/Runtime/Primary/CurrencySaveModel.h"

namespace Tamsel::Brovan::Currency {

// The record under which the save root keeps each soft currency.
struct BrovanCurrencySaveModel : Tamsel::Currency::CurrencySaveModel {
    static void Describe(Json::Members<BrovanCurrencySaveModel>& m) { m.Base<Tamsel::Currency::CurrencySaveModel>(); }
};

} // namespace Tamsel::Brovan::Currency
