#pragma once

#include "packages/zones/Runtime/Secondary/IZoneSettings.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Zones {

// The zone settings as a plain record. By default speed level 0 stands still and level 1 runs at normal
// speed; a settings file sets its own factors (at least one).
class ZoneDefaultSettings : public IZoneSettings {
public:
    std::vector<float> buildSpeedFactors{0.0f, 1.0f};

    const std::vector<float>& BuildSpeedFactors() const override { return buildSpeedFactors; }

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("buildSpeedFactors", &ZoneDefaultSettings::buildSpeedFactors).NotEmpty();
    }
};

} // namespace Tamsel::Zones
