/*
 * Hands the rotation to the person's navigation, which carries out the turn. The action itself
 * finishes at once, and a person without navigation is left as it is.
 */
#include "packages/people/Runtime/Fsm/PeopleRotate.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::People {

void PeopleRotate::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleFsmBaseAction::Bind(parameters);
    parameters.Bind("rotation", rotation);
}

void PeopleRotate::Step() {
    if (PeopleNavigationSubController* navigation = Person->Navigation()) navigation->Look(rotation.Value());
}

} // namespace Tamsel::People
