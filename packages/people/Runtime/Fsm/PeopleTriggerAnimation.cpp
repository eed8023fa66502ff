/*
 * Fires the named animator trigger when stepped and passes itself along as the listener for the
 * animation's end.
 */
#include "packages/people/Runtime/Fsm/PeopleTriggerAnimation.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::People {

void PeopleTriggerAnimation::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleAnimationFsmBaseAction::Bind(parameters);
    parameters.Bind("triggerName", triggerName);
}

void PeopleTriggerAnimation::Step() {
    // Null until the controller's Initialize and again after its Dispose.
    if (PeopleAnimationSubController* animation = Person->Animation())
        animation->PlayOneShotAnimation(triggerName.Value(), this);
}

} // namespace Tamsel::People
