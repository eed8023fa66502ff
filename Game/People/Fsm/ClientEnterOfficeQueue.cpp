/*
 * Puts the machine's person into an office's line in a single step and reports the outcome by one
 * of two events. Everything that can be checked beforehand is checked first, so the person's zone
 * is touched only when joining looks possible.
 */
#include "Game/People/Fsm/ClientEnterOfficeQueue.h"

#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

void ClientEnterOfficeQueue::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("officeId", officeId);
    parameters.Bind("onQueueFailedEvent", onQueueFailedEvent);
    parameters.Bind("onQueueSuccessEvent", onQueueSuccessEvent);
}

void ClientEnterOfficeQueue::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void ClientEnterOfficeQueue::OnEnter() {
    Tamsel::Zones::ZoneController* office = FindZone(zonesSystem, officeId.Value());
    Zones::ZoneQueueSubController* queue = FindZoneQueue(office);
    Brovan::People::PeopleAssociatedZoneSubController* zone = Person ? Person->AssociatedZone() : nullptr;
    // The zone test also covers a missing person, since zone is null without one; it must
    // therefore come before Person->Queue().
    if (!queue || queue->IsFull() || !queue->IsOpen() || !zone || !Person->Queue()) {
        SendEvent(onQueueFailedEvent);
        Finish();
        return;
    }
    zone->AssociateZone(office);
    if (queue->TryToEnqueue(*Person->Queue())) {
        SendEvent(onQueueSuccessEvent);
    } else {
        // The line can still refuse after the checks above, so the association is undone before
        // the failure event goes out.
        zone->FreeZone();
        SendEvent(onQueueFailedEvent);
    }
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
