#pragma once

namespace Tamsel::Zones {

// Links every zone to its parent zone and shows each at its current level.
class IZonesHierarchyService {
public:
    virtual ~IZonesHierarchyService() = default;
    virtual void ResolveHierarchy() = 0;
};

} // namespace Tamsel::Zones
