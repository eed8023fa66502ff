#pragma once

#include <vector>

namespace Tamsel::Zones {

class IZoneView;

// Finds the zone views of the loaded scenes.
class IZonesInSceneService {
public:
    virtual ~IZonesInSceneService() = default;
    virtual std::vector<IZoneView*> FindZoneViewsInScene() const = 0;
};

} // namespace Tamsel::Zones
