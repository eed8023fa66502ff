#pragma once

#include "Game/People/Fsm/PeopleGoToSlotBase.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Walks a client to an entry slot of the reception's hall for its procedure type (free or not, not locked):
// TrafficEntry for "TRAFFIC" and for any type without an entry of its own, such as a season's.
class ClientMoveToOfficeHallEntry final : public PeopleMoveToSlotBase {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

    Platform::Fsm::EventName zoneNotFound, slotNotFound;

protected:
    std::string GetZoneId() const override;
    bool MustBeFree() const override { return false; }
    bool LockSlot() const override { return false; }
    Zones::eSlotType SlotType() const override;
    void OnZoneNotFound() override { SendEvent(zoneNotFound); }
    void OnSlotNotFound() override { SendEvent(slotNotFound); }
};

} // namespace Tamsel::Brovan::Game::People
