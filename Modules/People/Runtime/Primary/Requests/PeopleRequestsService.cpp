/*
 * Tracks the requests under way between two people and tells both when one starts or ends. Sending
 * stores a request under a fresh id, gives that id to owner and target, then hands the request
 * itself to the target. Ending takes it out of the map first and then notifies the owner, followed
 * by the target. People are looked up by id each time, so one who has gone is simply skipped.
 */
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleAnimationRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleMoveRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleTeleportRequest.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"

#include <vector>

namespace Tamsel::Brovan::People {

PeopleRequestsService::PeopleRequestsService(Platform::DI::DiContainer& container)
    : PeopleRequestsService(container.Resolve<Tamsel::People::IPeopleSystem>()) {}

void PeopleRequestsService::Initialize() {
    // Drops leftovers without telling anyone, unlike CancelAllRequests. The first id drawn
    // afterwards is 1, which leaves 0 free to mean "no request" in the people's sub-controllers.
    activeRequests.clear();
    requestIdCounter = 0;
}

BrovanPeopleController* PeopleRequestsService::FindPerson(std::int32_t id) const {
    // The cast yields null both for an unknown id and for a person of another class, so callers
    // need one check.
    return dynamic_cast<BrovanPeopleController*>(peopleSystem.Find(id));
}

bool PeopleRequestsService::TrySendMoveRequest(std::int32_t ownerId, std::int32_t targetId,
                                               const Tamsel::Zones::SlotController& slot,
                                               const Tamsel::Zones::ZoneController& zone) {
    return TrySend(
        std::make_shared<PeopleMoveRequest>(GenerateRequestId(), ownerId, targetId, slot.Id(), zone.Model().id));
}

bool PeopleRequestsService::TrySendTeleportRequest(std::int32_t ownerId, std::int32_t targetId,
                                                   const Tamsel::Zones::SlotController& slot,
                                                   const Tamsel::Zones::ZoneController& zone) {
    return TrySend(
        std::make_shared<PeopleTeleportRequest>(GenerateRequestId(), ownerId, targetId, slot.Id(), zone.Model().id));
}

bool PeopleRequestsService::TrySendAnimationRequest(std::int32_t ownerId, std::int32_t targetId,
                                                    const std::string& stateName, bool oneShot) {
    return TrySend(
        std::make_shared<PeopleAnimationRequest>(GenerateRequestId(), ownerId, targetId, stateName, oneShot));
}

bool PeopleRequestsService::TrySend(std::shared_ptr<PeopleRequest> request) {
    BrovanPeopleController* owner = FindPerson(request->owner);
    BrovanPeopleController* target = FindPerson(request->target);
    // Checked before anything is stored, so a failed send leaves no entry and notifies neither
    // person.
    if (!owner || !target || !owner->Requests() || !target->Requests()) return false;
    // The order matters: handing over the request sends an event, and the target's machine may end
    // the request at once. By then the entry must be in the map and both people must know the id.
    activeRequests[request->id] = request;
    owner->Requests()->OnRequestStarted(request->id);
    target->Requests()->OnRequestStarted(request->id);
    target->Requests()->SetTargetRequest(std::move(request));
    return true;
}

bool PeopleRequestsService::TryCompleteRequest(std::int32_t requestId) { return TryEnd(requestId, true); }

bool PeopleRequestsService::TryCancelRequest(std::int32_t requestId) { return TryEnd(requestId, false); }

bool PeopleRequestsService::TryEnd(std::int32_t requestId, bool completed) {
    auto it = activeRequests.find(requestId);
    if (it == activeRequests.end()) return false;
    // This copy keeps the request alive after the erase, while the notices make the target drop
    // its own reference. Erasing before notifying means a machine that tries to end the same id
    // again gets false instead of a second round.
    const std::shared_ptr<PeopleRequest> request = it->second;
    activeRequests.erase(it);
    // Each looked up again: the owner's notice may have ended the target meanwhile.
    for (std::int32_t personId : {request->owner, request->target}) {
        BrovanPeopleController* person = FindPerson(personId);
        if (!person || !person->Requests()) continue;
        if (completed)
            person->Requests()->OnRequestCompleted(requestId);
        else
            person->Requests()->OnRequestCanceled(requestId);
    }
    return true;
}

void PeopleRequestsService::CancelAllRequests() {
    // The ids are copied because each cancel erases from the map, and its notices may change the
    // map further. An id that has ended meanwhile just returns false.
    std::vector<std::int32_t> ids;
    ids.reserve(activeRequests.size());
    for (const auto& [id, request] : activeRequests) ids.push_back(id);
    for (std::int32_t id : ids) TryCancelRequest(id);
    // Requests sent by machines in answer to the cancels are not in the copied ids; they are
    // dropped here without notice.
    activeRequests.clear();
}

} // namespace Tamsel::Brovan::People
