#pragma once

#include <cstdint>
#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::People {

class BrovanPeopleController;
class PeopleRequest;
class PeopleRequestsService;

// A person's part in requests: the id of the one it takes part in last (as owner or target) and, as target,
// the request to carry out. The end of an older request is ignored.
class PeopleRequestsSubController {
public:
    explicit PeopleRequestsSubController(BrovanPeopleController& person) : person(person) {}
    PeopleRequestsSubController(BrovanPeopleController& person, PeopleRequestsService* service)
        : person(person), service(service) {}
    void Inject(Platform::DI::DiContainer& container);

    void Initialize() { ClearRequestData(); }
    void Dispose() { ClearRequestData(); }
    void ClearRequestData();

    std::int32_t CurrentRequestId() const { return currentRequestId; }
    const std::shared_ptr<PeopleRequest>& TargetRequest() const { return targetRequest; }
    bool IsRequestActive() const;
    // End the current request for both people; nothing without one.
    void CompleteRequest();
    void CancelRequest();

    void OnRequestStarted(std::int32_t requestId) { currentRequestId = requestId; }
    void OnRequestCompleted(std::int32_t requestId);
    void OnRequestCanceled(std::int32_t requestId);
    // The request to carry out; the machine receives its event.
    void SetTargetRequest(std::shared_ptr<PeopleRequest> request);

    // Sends `targetId` to a random slot of that type in the zone (a free one when `shouldBeFree`), cancelling
    // this person's current request first; false, and nothing changes, when there is no such slot.
    bool TrySendMoveRequest(std::int32_t targetId, const Tamsel::Zones::ZoneController& zone, std::int32_t slotType,
                            bool shouldBeFree);

private:
    void OnRequestEnded(std::int32_t requestId, bool completed);

    BrovanPeopleController& person;
    PeopleRequestsService* service = nullptr;
    std::int32_t currentRequestId = 0;
    std::shared_ptr<PeopleRequest> targetRequest;
};

} // namespace Tamsel::Brovan::People
