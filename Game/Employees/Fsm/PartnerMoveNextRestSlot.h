#pragma once

#include "Game/People/Fsm/PeopleGoToSlotBase.h"
#include "Platform/Fsm/MachineValue.h"

#include <string>

namespace Tamsel::Brovan::Game::Employees {

// Walks the partner to a random free slot of one of `slotTypes` in the zone `zoneId`, always locking it.
class PartnerMoveNextRestSlot final : public Game::People::PeopleMoveToSlotBase {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

    Platform::Fsm::MachineString zoneId;
    Platform::Fsm::MachineArray<std::string> slotTypes;
    Platform::Fsm::EventName zoneNotFoundEvent, slotNotFoundEvent;

protected:
    std::string GetZoneId() const override { return zoneId.Value(); }
    bool MustBeFree() const override { return true; }
    bool LockSlot() const override { return true; }
    bool Query(const Tamsel::Zones::SlotController& slot) const override;
    void OnZoneNotFound() override { SendEvent(zoneNotFoundEvent); }
    void OnSlotNotFound() override { SendEvent(slotNotFoundEvent); }
};

} // namespace Tamsel::Brovan::Game::Employees
