/*
 * Moves a person straight to the slot it has locked, and raises an event when the jump fails. The
 * action is over within its entry call.
 */
#include "Game/People/Fsm/PeopleTeleportToCurrentSlot.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeopleTeleportToCurrentSlot::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("slotNotFoundEvent", slotNotFoundEvent);
}

void PeopleTeleportToCurrentSlot::OnEnter() {
    // The slot goes into the jump untested, so the jump's false result is the one sign of failure
    // used here.
    if (!TeleportToSlot(Person, LockedSlot(Person))) SendEvent(slotNotFoundEvent);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
