/*
 * Releases the slot through the person's slot part, and finishes even when there is no person or
 * part.
 */
#include "Game/People/Fsm/PeopleFreeCurrentSlot.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleFreeCurrentSlot::OnEnter() {
    if (Person && Person->Slot()) Person->Slot()->FreeCurrentSlot();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
