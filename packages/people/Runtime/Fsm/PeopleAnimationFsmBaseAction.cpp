/*
 * Adds the event that reports the end of an animation to the parameters bound by the base action.
 */
#include "packages/people/Runtime/Fsm/PeopleAnimationFsmBaseAction.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::People {

void PeopleAnimationFsmBaseAction::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleFsmBaseAction::Bind(parameters);
    parameters.Bind("onAnimationFinishedEvent", onAnimationFinishedEvent);
}

} // namespace Tamsel::People
