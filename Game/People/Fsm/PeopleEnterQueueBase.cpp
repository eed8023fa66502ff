/*
 * Runs in two steps: `OnEnter` checks the line and starts the walk, then `OnTargetPointReached`
 * joins the line and reports. The queue found on entry is kept for the arrival. Subclasses choose
 * the line and may act on success.
 */
#include "Game/People/Fsm/PeopleEnterQueueBase.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeopleEnterQueueBase::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("onQueueFailedEvent", onQueueFailedEvent);
    parameters.Bind("onQueueSuccessEvent", onQueueSuccessEvent);
}

void PeopleEnterQueueBase::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void PeopleEnterQueueBase::OnEnter() {
    // Drops a registration left from an earlier entry whose walk did not arrive.
    StopListening();
    queue = GetQueue();
    Tamsel::People::PeopleNavigationSubController* navigation = Person ? Person->Navigation() : nullptr;
    if (!queue || queue->IsFull() || !queue->IsOpen() || !navigation) {
        SendEvent(onQueueFailedEvent);
        Finish();
        return;
    }
    navigation->MoveTo(queue->GetEntryPosition());
    navigation->AddExternalEventsListener(*this);
    listenedPerson = Person;
    // This ends the action, not the walk: the listener stays registered, and the success or
    // failure event comes later, on arrival.
    Finish();
}

void PeopleEnterQueueBase::OnTargetPointReached(Tamsel::People::PeopleController&) {
    // One arrival settles the attempt, so later walks of this person are not taken for it.
    StopListening();
    Brovan::People::PeopleQueueSubController* element = Person ? Person->Queue() : nullptr;
    if (!queue || !element || !queue->Enqueue(element)) {
        SendEvent(onQueueFailedEvent);
        return;
    }
    // The subclass hook runs before the event, so its changes are in place when the graph reacts.
    OnQueueSuccess();
    SendEvent(onQueueSuccessEvent);
}

void PeopleEnterQueueBase::StopListening() {
    // Only while this action is still the person's listener: a later walk may have replaced it.
    if (listenedPerson && listenedPerson == Person && listenedPerson->Navigation())
        listenedPerson->Navigation()->RemoveExternalEventsListener(*this);
    listenedPerson = nullptr;
}

} // namespace Tamsel::Brovan::Game::People
