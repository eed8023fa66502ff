/*
 * Builds a slot controller for the given zone and model, looking up the events listener at each
 * creation, so the listener must be bound before the slots that report to it are made.
 */
#include "packages/zones/Runtime/Secondary/SlotControllerDefaultFactory.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Secondary/ISlotEventsListener.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Zones {

std::unique_ptr<SlotController> SlotControllerDefaultFactory::Create(ZoneController& ownerZone,
                                                                     const SlotModel& model) {
    return std::make_unique<SlotController>(ownerZone, model, container.TryResolve<ISlotEventsListener>());
}

} // namespace Tamsel::Zones
