#pragma once

#include <string>

namespace Tamsel::Core::InApp {

// One store product as the store described it.
struct NativeInApp {
    // The store product id.
    std::string sku;
    std::string title;
    std::string description;
    // The price text as the store localised it.
    std::string storePrice;
    // Left empty.
    std::string currencySymbol;
    // An ISO 4217 code.
    std::string currencyCode;
    // The localised numeric price.
    float priceValue = 0.0f;

    // The text to show: on a device whose language is Japanese the yen sign and the numeric price as the
    // "ja-JP" culture writes an amount of money, whatever the store's text; elsewhere the store's text.
    std::string price() const;
    // The yen sign and `value` as "ja-JP" writes money (1200 gives the sign and 1,200).
    static std::string JapanesePrice(float value);
};

} // namespace Tamsel::Core::InApp
