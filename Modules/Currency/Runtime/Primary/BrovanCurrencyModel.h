/*
 * Gives the soft currency its own runtime model type, adding no fields.
 */
#pragma once

#include "packages/currency/Runtime/Primary/CurrencyModel.h"

namespace Tamsel::Brovan::Currency {

struct BrovanCurrencyModel : Tamsel::Currency::CurrencyModel {};

} // namespace Tamsel::Brovan::Currency
