/*
 * Tells the person's navigation to stop; a person without navigation is passed over without an
 * error.
 */
#include "packages/people/Runtime/Fsm/PeopleStopMoving.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"

namespace Tamsel::People {

void PeopleStopMoving::Step() {
    if (PeopleNavigationSubController* navigation = Person->Navigation()) navigation->Stop();
}

} // namespace Tamsel::People
