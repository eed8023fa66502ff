#pragma once

namespace Tamsel::Zones {

class SlotController;

// Told when a slot is given to a person and when it is freed.
class ISlotEventsListener {
public:
    virtual ~ISlotEventsListener() = default;
    virtual void OnSlotAssigned(SlotController& slot) = 0;
    virtual void OnSlotFreed(SlotController& slot) = 0;
};

} // namespace Tamsel::Zones
