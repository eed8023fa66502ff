#pragma once

#include "packages/zones/Runtime/Fsm/ZoneFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// Finds a built child zone of a type under a parent zone.
class ZoneFindChidlByType : public ZoneFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineString parentZoneId, childZoneType;
    Platform::Fsm::MachineBool selectRandom;
    Platform::Fsm::MachineString storeChildZoneId;
    Platform::Fsm::EventName onChildFoundEvent, onChildNotFoundEvent;
};

} // namespace Tamsel::Zones
