#pragma once

#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Settings {

// Only the currencies that the balance settings name for the editor's price display; the shop's price
// conversion joins it with the UI.
class PseudoPriceConversionService {
public:
    enum class eCurrency { EUR = 0, USD = 1 };

    friend const Platform::Fields::EnumNames<eCurrency>& EnumFieldNames(eCurrency) {
        static const Platform::Fields::EnumNames<eCurrency> names{{eCurrency::EUR, "EUR"}, {eCurrency::USD, "USD"}};
        return names;
    }
};

} // namespace Tamsel::Brovan::Game::Settings
