#pragma once

namespace Tamsel::Zones {

class IZoneBuildJobView;

// Hands out build progress widgets and takes them back; the pool owns them.
class IZoneBuildJobViewsPool {
public:
    virtual ~IZoneBuildJobViewsPool() = default;
    virtual IZoneBuildJobView& Spawn() = 0;
    virtual void Despawn(IZoneBuildJobView& view) = 0;
};

} // namespace Tamsel::Zones
