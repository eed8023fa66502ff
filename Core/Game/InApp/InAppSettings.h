#pragma once

#include "Platform/Fields/Fields.h"

namespace Tamsel::Core::InApp {

// The store layer's settings (Data/Settings/InAppSettings.json).
struct InAppSettings {
    // How many times a failed store attempt is made again: 1 gives a purchase two attempts.
    int maxPurchaseTries = 1;
    // The billing service's own logs, in development builds only.
    bool enableLibraryLogs = false;

    static void DescribeFields(Platform::Fields::Fields<InAppSettings>& f) {
        f("maxPurchaseTries", &InAppSettings::maxPurchaseTries).Min(0);
        f("enableLibraryLogs", &InAppSettings::enableLibraryLogs);
    }
};

} // namespace Tamsel::Core::InApp
