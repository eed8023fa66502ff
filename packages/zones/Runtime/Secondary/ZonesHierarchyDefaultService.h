#pragma once

#include "packages/zones/Runtime/Secondary/IZonesHierarchyService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

class IZonesSystem;

// For every zone in registry order: makes it a child of the first zone whose bound view is its view's parent
// zone view, then shows it at its current level (unless its row loads manually).
class ZonesHierarchyDefaultService : public IZonesHierarchyService {
public:
    explicit ZonesHierarchyDefaultService(IZonesSystem& zones) : zones(zones) {}
    explicit ZonesHierarchyDefaultService(Platform::DI::DiContainer& container);

    void ResolveHierarchy() override;

private:
    IZonesSystem& zones;
};

} // namespace Tamsel::Zones
