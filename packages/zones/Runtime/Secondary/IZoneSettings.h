#pragma once

#include <vector>

namespace Tamsel::Zones {

// The zones' settings: the build speed factor of each speed level (level 0 first).
class IZoneSettings {
public:
    virtual ~IZoneSettings() = default;
    virtual const std::vector<float>& BuildSpeedFactors() const = 0;
};

} // namespace Tamsel::Zones
