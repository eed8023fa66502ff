#pragma once

#include "packages/zones/Runtime/Secondary/ISlotControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

// A plain slot controller, told to the slot events listener when one is bound.
class SlotControllerDefaultFactory : public ISlotControllerFactory {
public:
    explicit SlotControllerDefaultFactory(Platform::DI::DiContainer& container) : container(container) {}
    std::unique_ptr<SlotController> Create(ZoneController& ownerZone, const SlotModel& model) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Zones
