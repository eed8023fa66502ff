/*
 * Clears the association through the person's own zone part; lacking a person or that part, it
 * only finishes.
 */
#include "Game/People/Fsm/PeopleFreeAssociatedZone.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleFreeAssociatedZone::OnEnter() {
    if (Person && Person->AssociatedZone()) Person->AssociatedZone()->FreeZone();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
