/*
 * Removes the person from the line of the zone it is associated with, so it has to run while that
 * association still holds.
 */
#include "Game/People/Fsm/PeopleExitQueue.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleExitQueue::OnEnter() {
    Zones::ZoneQueueSubController* queue = FindZoneQueue(AssociatedZoneOf(Person));
    // Membership is checked first, as belonging to a zone does not mean standing in its line.
    if (queue && Person->Queue() && queue->IsEnqueued(*Person->Queue())) queue->ForceExit(*Person->Queue());
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
