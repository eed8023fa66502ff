#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Zones {

// The balance row of one zone template, from the game data. The per-level arrays hold the value of level L
// at index L - 1 (ZoneModel reads them); an array the row leaves out, or null, is empty.
struct ZoneStaticModel {
    virtual ~ZoneStaticModel() = default;

    std::string id;
    std::string zoneType;
    std::int32_t maxLevel = 0;
    // Seconds of building needed to reach each level.
    std::vector<float> buildDuration;
    // Seconds of one timed job done in the zone at each level.
    std::vector<float> jobDuration;
    // The visual level shown for each logical level.
    std::vector<std::int32_t> visualLevels;
    // The view is brought to the zone's level only when asked, not on bind, load or hierarchy resolution.
    bool manualLoad = false;

    static void Describe(Json::Members<ZoneStaticModel>& m) {
        m("id", &ZoneStaticModel::id);
        m("type", &ZoneStaticModel::zoneType);
        m("max_level", &ZoneStaticModel::maxLevel);
        m("build_duration", &ZoneStaticModel::buildDuration);
        m("job_duration", &ZoneStaticModel::jobDuration);
        m("visual_levels", &ZoneStaticModel::visualLevels);
        m("manual_load", &ZoneStaticModel::manualLoad);
    }
};

} // namespace Tamsel::Zones
