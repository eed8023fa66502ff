#pragma once

#include "Game/People/Fsm/ManagerSlotAction.h"

namespace Tamsel::Brovan::Game::People {

// Walks a manager to a random slot it may use in the zone `zoneId`.
class ManagerMoveToRandomSlot final : public ManagerSlotAction<PeopleMoveToSlotBase> {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override {
        ManagerSlotAction::Bind(parameters);
        parameters.Bind("zoneId", zoneId);
        parameters.Bind("zoneNotFound", zoneNotFound);
        parameters.Bind("slotNotFound", slotNotFound);
    }

    Platform::Fsm::MachineString zoneId;
    Platform::Fsm::EventName zoneNotFound, slotNotFound;

protected:
    std::string GetZoneId() const override { return zoneId.Value(); }
    void OnZoneNotFound() override { SendEvent(zoneNotFound); }
    void OnSlotNotFound() override { SendEvent(slotNotFound); }
};

} // namespace Tamsel::Brovan::Game::People
