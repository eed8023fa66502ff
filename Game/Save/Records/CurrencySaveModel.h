#pragma once

#include "Modules/Currency/Runtime/Primary/BrovanCurrencySaveModel.h"

namespace Tamsel::Brovan::Game {

// The save record of one soft currency.
using CurrencySaveModel = Brovan::Currency::BrovanCurrencySaveModel;

} // namespace Tamsel::Brovan::Game
