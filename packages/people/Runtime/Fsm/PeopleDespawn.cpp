/*
 * Asks the people system to despawn the person; the base's lookup has already shown both pointers
 * to be non-null.
 */
#include "packages/people/Runtime/Fsm/PeopleDespawn.h"

#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"

namespace Tamsel::People {

void PeopleDespawn::Step() { peopleSystem->Despawn(Person->Id()); }

} // namespace Tamsel::People
