#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Builders {

// What the builders service reads of the game: the profile resource that counts the teams, the variant of a
// team made without one, the zones whose build is under way, and the slot type the figures stand on.
class IBuildersDataProvider {
public:
    virtual ~IBuildersDataProvider() = default;
    virtual std::string GetResourceName() const = 0;
    virtual std::string GetDefaultVariant() const = 0;
    virtual std::vector<Tamsel::Zones::ZoneController*> GetCurrentBuildingZones() const = 0;
    virtual std::int32_t GetBuilderSlotType() const = 0;
};

} // namespace Tamsel::Brovan::Builders
