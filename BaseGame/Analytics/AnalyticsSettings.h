#pragma once

#include "Platform/Fields/Fields.h"

namespace Tamsel::Analytics {

// Whether analytics are reported (Data/Settings/AnalyticsSettings.json). Release builds always report;
// development builds only when `_analyticsInDevelopmentEnabled` is set.
struct AnalyticsSettings {
    bool _analyticsInDevelopmentEnabled = false;

    bool AnalyticsEnabled() const;

    static void DescribeFields(Platform::Fields::Fields<AnalyticsSettings>& f) {
        f("_analyticsInDevelopmentEnabled", &AnalyticsSettings::_analyticsInDevelopmentEnabled);
    }
};

} // namespace Tamsel::Analytics
