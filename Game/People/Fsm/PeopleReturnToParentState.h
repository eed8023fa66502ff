#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Leaves a sub-machine: disables the machine that runs the action (and what it enabled below), then sends
// `eventToSend` to the person's root machine, which takes it itself when no other machine below is enabled.
class PeopleReturnToParentState : public BrovanPeopleFsmBaseAction {
public:
    static constexpr const char* RETURN_TO_PARENT = "RETURN_TO_PARENT";

    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineString eventToSend;
};

} // namespace Tamsel::Brovan::Game::People
