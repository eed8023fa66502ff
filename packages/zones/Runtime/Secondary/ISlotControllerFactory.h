#pragma once

#include "packages/zones/Runtime/Primary/SlotModel.h"

#include <memory>

namespace Tamsel::Zones {

class SlotController;
class ZoneController;

// Makes the controller of one slot of a zone.
class ISlotControllerFactory {
public:
    virtual ~ISlotControllerFactory() = default;
    virtual std::unique_ptr<SlotController> Create(ZoneController& ownerZone, const SlotModel& model) = 0;
};

} // namespace Tamsel::Zones
