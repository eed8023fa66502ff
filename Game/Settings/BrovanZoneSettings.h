#pragma once

#include "packages/zones/Runtime/Secondary/ZoneDefaultSettings.h"
#include "Platform/Fields/Fields.h"

#include <optional>
#include <string>

namespace Tamsel::Brovan::Game::Settings {

// The zone settings as the game authors them (Data/Settings/ZoneDefaultSettings.json). The game never
// changes a build's speed level, so every build runs at the first factor: a file whose first factor is not
// above 0 would stop every build, and is refused.
struct BrovanZoneSettings : Tamsel::Zones::ZoneDefaultSettings {
    static void DescribeFields(Platform::Fields::Fields<BrovanZoneSettings>& f) {
        ZoneDefaultSettings::DescribeFields(f);
        f.Check([](const BrovanZoneSettings& s) -> std::optional<std::string> {
            if (!s.buildSpeedFactors.empty() && !(s.buildSpeedFactors.front() > 0.0f))
                return "buildSpeedFactors: the first factor is the speed of every build and must be above 0";
            return std::nullopt;
        });
    }
};

} // namespace Tamsel::Brovan::Game::Settings
