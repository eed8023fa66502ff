/*
 * Forwards an event from the graph running this action to the found person, reading the name when
 * the action is entered.
 */
#include "packages/people/Runtime/Fsm/PeopleSendEvent.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::People {

void PeopleSendEvent::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleFsmBaseAction::Bind(parameters);
    parameters.Bind("eventName", eventName);
}

void PeopleSendEvent::Step() { Person->SendEvent(eventName.Value()); }

} // namespace Tamsel::People
