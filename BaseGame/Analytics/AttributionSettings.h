#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Analytics {

// The install-attribution service's key for this app and the app's ids in the stores
// (Data/Settings/AttributionSettings.json). The key is a credential: it stays in the settings file, empty in
// builds of this tree, and is never logged.
struct AttributionSettings {
    std::string AppKey;
    std::string AndroidId;
    std::string AppleId;

    static void DescribeFields(Platform::Fields::Fields<AttributionSettings>& f) {
        f("AppKey", &AttributionSettings::AppKey);
        f("AndroidId", &AttributionSettings::AndroidId);
        f("AppleId", &AttributionSettings::AppleId);
    }
};

} // namespace Tamsel::Analytics
