#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"

namespace Tamsel::People {

// Sends the event to the person's machine, when it has one.
class PeopleSendEvent final : public PeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

protected:
    void Step() override;

private:
    Platform::Fsm::MachineString eventName;
};

} // namespace Tamsel::People
