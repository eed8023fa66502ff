#pragma once

#include "Platform/Fields/Fields.h"

#include <string>
#include <vector>

namespace Platform::Analytics {

// The product-analytics service's own settings (Data/Settings/ProductAnalyticsServiceSettings.json): the
// resource currencies its resource events may name.
struct ProductAnalyticsServiceSettings {
    std::vector<std::string> resourceCurrencies;

    static void DescribeFields(Fields::Fields<ProductAnalyticsServiceSettings>& f) {
        f("resourceCurrencies", &ProductAnalyticsServiceSettings::resourceCurrencies);
    }
};

} // namespace Platform::Analytics
