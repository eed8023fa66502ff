#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Tells whether the person holds a zone job that has not reported its end.
class PeopleIsWorkingOnJob final : public BrovanPeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yesEvent, noEvent;
};

} // namespace Tamsel::Brovan::Game::People
