#pragma once

#include "Game/Employees/Fsm/LawyerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Sends the office's client to a free client place of the office, walking or jumping as the subclass says.
class LawyerPlaceClientBase : public LawyerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName clientNotFound, officeNotFound, clientSlotNotFound;

protected:
    virtual bool Teleport() const = 0;
};

} // namespace Tamsel::Brovan::Game::Employees
