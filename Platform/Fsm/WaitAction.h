#pragma once

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/MachineValue.h"

namespace Platform::Fsm {

// The built-in "Wait": finishes after `seconds` of game time (`realTime`: unscaled time), sending `event`
// first when the graph names one. Zero or less finishes on entry.
class WaitAction final : public Action {
public:
    void Bind(ActionParameters& parameters) override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Done();

    MachineFloat seconds;
    bool realTime = false;
    EventName event;
    float elapsed = 0.0f;
};

} // namespace Platform::Fsm
