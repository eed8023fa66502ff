#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Analytics {

// A developer's override placed in a scene: in development builds the analytics installer takes its analytics
// settings from the settings file named here (Data/Settings/<name>.json) instead of the shipped ones. Empty:
// no override.
class SettingsHack : public Platform::Engine::Component {
public:
    std::string analyticsSettings;

    static void DescribeFields(Platform::Fields::Fields<SettingsHack>& f) {
        f("analyticsSettings", &SettingsHack::analyticsSettings);
    }
};

} // namespace Tamsel::Analytics
