#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Sends `eventToSend` to the employee who works the person's zone.
class PeopleSendEventToAssociatedZoneEmployee final : public BrovanPeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineString eventToSend;
};

} // namespace Tamsel::Brovan::Game::People
