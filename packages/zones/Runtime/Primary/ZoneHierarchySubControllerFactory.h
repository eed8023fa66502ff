#pragma once

#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"

#include <memory>

namespace Tamsel::Zones {

// Makes a zone's place in the zone tree.
class ZoneHierarchySubControllerFactory {
public:
    virtual ~ZoneHierarchySubControllerFactory() = default;
    virtual std::unique_ptr<ZoneHierarchySubController> Create(ZoneController& zone) {
        return std::make_unique<ZoneHierarchySubController>(zone);
    }
};

} // namespace Tamsel::Zones
