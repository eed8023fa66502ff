#pragma once

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Sends `trueEvent` or `falseEvent` by the value of `variable`; it needs no person.
class CheckFsmBool final : public Platform::Fsm::Action {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineBool variable;
    Platform::Fsm::EventName trueEvent, falseEvent;
};

} // namespace Tamsel::Brovan::Game::People
