/*
 * Writes a text variable into the person's own state machine, so one graph can hand data to
 * another. Without a machine the value is dropped and the action still finishes.
 */
#include "packages/people/Runtime/Fsm/PeopleSendStringData.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::People {

void PeopleSendStringData::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleFsmBaseAction::Bind(parameters);
    parameters.Bind("variableName", variableName);
    parameters.Bind("variableValue", variableValue);
}

void PeopleSendStringData::Step() {
    if (Fsm::IFsm* fsm = Person->Fsm()) fsm->SetString(variableName.Value(), variableValue.Value());
}

} // namespace Tamsel::People
