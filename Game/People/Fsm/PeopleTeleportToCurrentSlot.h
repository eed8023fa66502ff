#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Jumps the person to the slot it holds.
class PeopleTeleportToCurrentSlot final : public BrovanPeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName slotNotFoundEvent;
};

} // namespace Tamsel::Brovan::Game::People
