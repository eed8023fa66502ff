#pragma once

namespace Tamsel::Zones {

// A zone's view in the scene, bound to its controller; what it shows is the zones' own business.
class IZoneView {
public:
    virtual ~IZoneView() = default;
};

} // namespace Tamsel::Zones
