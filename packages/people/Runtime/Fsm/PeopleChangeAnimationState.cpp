/*
 * Switches a named animation state of the person on or off by a boolean parameter.
 */
#include "packages/people/Runtime/Fsm/PeopleChangeAnimationState.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::People {

void PeopleChangeAnimationState::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleAnimationFsmBaseAction::Bind(parameters);
    parameters.Bind("parameterName", parameterName);
    parameters.Bind("parameterValue", parameterValue);
}

// Passes itself as the listener in both directions. The base finishes the action in the same
// frame, so the animation's end may be reported after that.
void PeopleChangeAnimationState::Step() {
    PeopleAnimationSubController* animation = Person->Animation();
    if (!animation) return;
    if (parameterValue.Value())
        animation->EnableState(parameterName.Value(), this);
    else
        animation->DisableState(parameterName.Value(), this);
}

} // namespace Tamsel::People
