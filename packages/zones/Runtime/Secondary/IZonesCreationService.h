#pragma once

namespace Tamsel::Zones {

// Makes one zone for every zone view in the scene and binds the view to it.
class IZonesCreationService {
public:
    virtual ~IZonesCreationService() = default;
    virtual void Create() = 0;
};

} // namespace Tamsel::Zones
