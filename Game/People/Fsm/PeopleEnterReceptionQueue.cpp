/*
 * Gives the shared queue walk its reception side: the reception's line as the target, and the
 * reception as the client's zone after joining. The reception is looked up afresh at both moments.
 */
#include "Game/People/Fsm/PeopleEnterReceptionQueue.h"

#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleEnterReceptionQueue::OnEnter() { PeopleEnterQueueBase::OnEnter(); }

Tamsel::Queue::QueueController* PeopleEnterReceptionQueue::GetQueue() {
    Zones::ZoneQueueSubController* queue = FindZoneQueue(FindReception(zonesSystem));
    // A reception without a queue part gives null, which the base reports as a failure.
    return queue ? queue->Queue() : nullptr;
}

void PeopleEnterReceptionQueue::OnQueueSuccess() {
    if (Person && Person->AssociatedZone()) Person->AssociatedZone()->AssociateZone(FindReception(zonesSystem));
}

} // namespace Tamsel::Brovan::Game::People
