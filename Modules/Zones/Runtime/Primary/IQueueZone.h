#pragma once

namespace Tamsel::Brovan::Zones {

class ZoneQueueSubController;

// A zone with a waiting line.
class IQueueZone {
public:
    virtual ~IQueueZone() = default;
    virtual ZoneQueueSubController& GetZoneQueueSubController() = 0;
};

} // namespace Tamsel::Brovan::Zones
