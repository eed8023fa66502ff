#pragma once

#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"

#include <memory>

namespace Tamsel::Zones {

// Makes a zone's slots.
class ZoneSlotsSubControllerFactory {
public:
    virtual ~ZoneSlotsSubControllerFactory() = default;
    virtual std::unique_ptr<ZoneSlotsSubController> Create(ZoneController& zone) {
        return std::make_unique<ZoneSlotsSubController>(zone);
    }
};

} // namespace Tamsel::Zones
