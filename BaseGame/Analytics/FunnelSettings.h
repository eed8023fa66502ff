#pragma once

#include "Platform/Fields/Fields.h"

#include <string>
#include <vector>

namespace Tamsel::Analytics {

// The analytics funnels by index (Data/Settings/FunnelSettings.json); the server names the player's by its
// index.
struct FunnelSettings {
    std::vector<std::string> funnelNames;

    static void DescribeFields(Platform::Fields::Fields<FunnelSettings>& f) {
        f("funnelNames", &FunnelSettings::funnelNames);
    }
};

} // namespace Tamsel::Analytics
