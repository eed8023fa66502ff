#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"

namespace Tamsel::People {

// Sets a text variable of the person's root machine, when it has one.
class PeopleSendStringData final : public PeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

protected:
    void Step() override;

private:
    Platform::Fsm::MachineString variableName;
    Platform::Fsm::MachineString variableValue;
};

} // namespace Tamsel::People
