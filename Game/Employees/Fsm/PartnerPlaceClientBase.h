#pragma once

#include "Game/Employees/Fsm/PartnerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Sends the case's client to a free client place of the meeting room, walking or jumping as the subclass says.
class PartnerPlaceClientBase : public PartnerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName clientNotFound, meetingRoomNotFound, clientSlotNotFound;

protected:
    virtual bool Teleport() const = 0;
};

} // namespace Tamsel::Brovan::Game::Employees
