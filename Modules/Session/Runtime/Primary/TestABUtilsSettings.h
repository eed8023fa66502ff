#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::Session {

// The A/B switches' values until the remote configuration replaces them (Data/Settings/TestABUtilsSettings.json).
// Variant texts compare in upper case; "A" is the control group.
struct TestABUtilsSettings {
    // Sessions a player must have played before sales are shown.
    int sales_ses = 3;
    // Build-flow variant.
    std::string builderux = "A";
    // Whole numbers separated by commas: the days "SEASON_00" (and every season after the first two) lasts,
    // the days "SEASON_01" lasts, and the days played before "SEASON_00" and before "SEASON_01" may start.
    std::string season = "7,7,3,3";
    // Post-season variant.
    std::string post = "A";
    // Time-skip variant.
    std::string skip = "A";

    static void DescribeFields(Platform::Fields::Fields<TestABUtilsSettings>& f);
};

} // namespace Tamsel::Brovan::Session
