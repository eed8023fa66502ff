/*
 * Gives the shared queue walk its office side: which line to join, and which zone to associate
 * once the client is in it.
 */
#include "Game/People/Fsm/PeopleEnterOfficeQueue.h"

#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeopleEnterOfficeQueue::Bind(Platform::Fsm::ActionParameters& parameters) {
    // The base binds the success and failure events, so leaving out this call would leave both
    // unbound.
    PeopleEnterQueueBase::Bind(parameters);
    parameters.Bind("officeId", officeId);
}

void PeopleEnterOfficeQueue::OnEnter() { PeopleEnterQueueBase::OnEnter(); }

Tamsel::Queue::QueueController* PeopleEnterOfficeQueue::GetQueue() {
    Zones::ZoneQueueSubController* queue = FindZoneQueue(FindZone(zonesSystem, officeId.Value()));
    // Null makes the base send its failure event without starting a walk.
    return queue ? queue->Queue() : nullptr;
}

void PeopleEnterOfficeQueue::OnQueueSuccess() {
    if (Person && Person->AssociatedZone())
        Person->AssociatedZone()->AssociateZone(FindZone(zonesSystem, officeId.Value()));
}

} // namespace Tamsel::Brovan::Game::People
