#pragma once

namespace Tamsel::Brovan::Zones {

class BrovanZoneController;

// The extra level-up rule of zones with improvements.
class IZoneCanLevelUpService {
public:
    virtual ~IZoneCanLevelUpService() = default;
    virtual bool ZoneMeetRequirementsToLevelUp(const BrovanZoneController& zone) const = 0;
};

} // namespace Tamsel::Brovan::Zones
