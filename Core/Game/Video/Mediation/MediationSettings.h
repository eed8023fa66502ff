#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Video::Mediation {

// The app's key at the ad-mediation service on each platform (Data/Settings/MediationSettings.json). The keys
// are deployment values: empty in this tree, kept out of the source and never logged.
struct MediationSettings {
    std::string androidGameId;
    std::string iosGameId;

    static void DescribeFields(Platform::Fields::Fields<MediationSettings>& f) {
        f("androidGameId", &MediationSettings::androidGameId);
        f("iosGameId", &MediationSettings::iosGameId);
    }

    // The key of the platform the game runs on: the Android one there, the other one elsewhere.
    const std::string& gameId() const;
};

} // namespace Tamsel::Video::Mediation
