#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::Game::Settings {

// The currencies that the balance settings name for the editor's price display, and the shop's price text:
// the in-app cards show the store's text as it is.
class PseudoPriceConversionService {
public:
    enum class eCurrency { EUR = 0, USD = 1 };

    friend const Platform::Fields::EnumNames<eCurrency>& EnumFieldNames(eCurrency) {
        static const Platform::Fields::EnumNames<eCurrency> names{{eCurrency::EUR, "EUR"}, {eCurrency::USD, "USD"}};
        return names;
    }

    std::string TryConvertToRealPrice(const std::string& pseudoPrice) const { return pseudoPrice; }
};

} // namespace Tamsel::Brovan::Game::Settings
