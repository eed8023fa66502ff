/*
 * Holds one person's side of a request and turns its start and end into events for that person's
 * machine. Completing or cancelling goes through the shared service, which calls back here for
 * each person to clear the data and send the event. An id of 0 means no request, and without a
 * service nothing can be sent or ended.
 */
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestConstants.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::People {

void PeopleRequestsSubController::Inject(Platform::DI::DiContainer& container) {
    service = container.TryResolve<PeopleRequestsService>();
}

void PeopleRequestsSubController::ClearRequestData() {
    currentRequestId = 0;
    targetRequest.reset();
}

bool PeopleRequestsSubController::IsRequestActive() const {
    // The service is asked as well, since a remembered id alone does not prove that the request is
    // still in its map.
    return service && currentRequestId != 0 && service->IsRequestActive(currentRequestId);
}

void PeopleRequestsSubController::CompleteRequest() {
    if (service && currentRequestId != 0) service->TryCompleteRequest(currentRequestId);
}

void PeopleRequestsSubController::CancelRequest() {
    if (service && currentRequestId != 0) service->TryCancelRequest(currentRequestId);
}

void PeopleRequestsSubController::OnRequestCompleted(std::int32_t requestId) { OnRequestEnded(requestId, true); }

void PeopleRequestsSubController::OnRequestCanceled(std::int32_t requestId) { OnRequestEnded(requestId, false); }

void PeopleRequestsSubController::OnRequestEnded(std::int32_t requestId, bool completed) {
    // A person in request 3 who then joins request 4 ignores the end of 3, so the data of 4
    // survives.
    if (requestId != currentRequestId) return;
    // Cleared before the event, so a new request started by the machine in response is not wiped
    // afterwards.
    ClearRequestData();
    person.SendEvent(completed ? PeopleRequestConstants::REQUEST_COMPLETED : PeopleRequestConstants::REQUEST_CANCELED);
}

void PeopleRequestsSubController::SetTargetRequest(std::shared_ptr<PeopleRequest> request) {
    // Stored before the event, so the action it triggers can read the request.
    targetRequest = std::move(request);
    if (targetRequest) person.SendEvent(targetRequest->EventName());
}

bool PeopleRequestsSubController::TrySendMoveRequest(std::int32_t targetId, const Tamsel::Zones::ZoneController& zone,
                                                     std::int32_t slotType, bool shouldBeFree) {
    if (!service || !zone.HasSlots()) return false;
    Tamsel::Zones::SlotController* slot =
        zone.Slots().GetRandomSlot([&](const Tamsel::Zones::SlotController& candidate) {
            return candidate.Type() == slotType && (!shouldBeFree || candidate.IsFree());
        });
    if (!slot) return false;
    // Cancelled only once a slot is found, and before the new send, so the old request's end still
    // matches the remembered id and its event arrives first.
    CancelRequest();
    return service->TrySendMoveRequest(person.Id(), targetId, *slot, zone);
}

} // namespace Tamsel::Brovan::People
