#pragma once

#include "packages/zones/Runtime/Fsm/ZoneFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// Finds a zone by its row's type and stores its id before it tells the graph, so that whatever the event
// starts reads the zone found.
class ZoneFindByType : public ZoneFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineString zoneType;
    Platform::Fsm::MachineBool selectRandom;
    Platform::Fsm::MachineString storeZoneId;
    Platform::Fsm::EventName onZoneFoundEvent, onZoneNotFoundEvent;
};

} // namespace Tamsel::Zones
