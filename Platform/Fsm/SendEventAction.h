#pragma once

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/MachineValue.h"

namespace Platform::Fsm {

// The built-in "SendEvent": sends `event` to its own machine on entry (handled once the entry returns) and
// finishes.
class SendEventAction final : public Action {
public:
    void Bind(ActionParameters& parameters) override;
    void OnEnter() override;

private:
    MachineString event;
};

} // namespace Platform::Fsm
