/*
 * Turns a line's callbacks into events for the machine of the person standing in it, and asks an
 * optional service for that person's time-out. A new position also starts a walk, unless the
 * person's zone is of an office type. Events are dropped while the person has no machine.
 */
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Secondary/IPeopleQueueTimeOutService.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::People {

void PeopleQueueSubController::Inject(Platform::DI::DiContainer& container) {
    timeOutService = container.TryResolve<IPeopleQueueTimeOutService>();
}

float PeopleQueueSubController::GetCustomTimeOut() const {
    return timeOutService ? timeOutService->GetCustomTimeOut(person) : 0.0f;
}

void PeopleQueueSubController::OnAssignQueuePosition(const glm::vec3& worldPoint) {
    // The type is matched as a case-sensitive substring, so "SmallOffice" would count too, and
    // then neither walk nor event follows. A person without a zone walks as usual.
    if (const PeopleAssociatedZoneSubController* zone = person.AssociatedZone())
        if (const Tamsel::Zones::ZoneController* associated = zone->AssociatedZone())
            if (associated->Model().Template().zoneType.find(OFFICE_ZONE_TYPE) != std::string::npos) return;
    // Without navigation the person stays put, but the machine still gets the event.
    if (Tamsel::People::PeopleNavigationSubController* navigation = person.Navigation()) navigation->MoveTo(worldPoint);
    Send(QUEUE_POSITION);
}

void PeopleQueueSubController::OnFinishQueue() { Send(QUEUE_FINISH); }
void PeopleQueueSubController::OnCloseQueue() { Send(QUEUE_CLOSE); }
void PeopleQueueSubController::OnQueueWaitTimeOut() { Send(QUEUE_TIMEOUT); }

void PeopleQueueSubController::Send(std::string_view eventName) const {
    if (person.Fsm()) person.SendEvent(eventName);
}

} // namespace Tamsel::Brovan::People
