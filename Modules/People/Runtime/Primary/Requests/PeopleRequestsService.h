#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::People {
class IPeopleSystem;
}
namespace Tamsel::Zones {
class SlotController;
class ZoneController;
} // namespace Tamsel::Zones

namespace Tamsel::Brovan::People {

class BrovanPeopleController;
class PeopleRequest;

// The requests between people under way, by id. Ids grow from 1 and a send that fails still uses one up. Either
// person of a request may end it; both then hear of it, unless they have meanwhile taken part in a newer one.
class PeopleRequestsService {
public:
    explicit PeopleRequestsService(Tamsel::People::IPeopleSystem& peopleSystem) : peopleSystem(peopleSystem) {}
    explicit PeopleRequestsService(Platform::DI::DiContainer& container);

    void Initialize();
    void Dispose() { CancelAllRequests(); }
    std::int32_t GenerateRequestId() { return ++requestIdCounter; }

    // False when either person is missing or is not a game person.
    bool TrySendMoveRequest(std::int32_t ownerId, std::int32_t targetId, const Tamsel::Zones::SlotController& slot,
                            const Tamsel::Zones::ZoneController& zone);
    bool TrySendTeleportRequest(std::int32_t ownerId, std::int32_t targetId, const Tamsel::Zones::SlotController& slot,
                                const Tamsel::Zones::ZoneController& zone);
    bool TrySendAnimationRequest(std::int32_t ownerId, std::int32_t targetId, const std::string& stateName,
                                 bool oneShot);

    bool IsRequestActive(std::int32_t requestId) const { return activeRequests.contains(requestId); }
    // False when the id is not active.
    bool TryCompleteRequest(std::int32_t requestId);
    bool TryCancelRequest(std::int32_t requestId);
    void CancelAllRequests();

private:
    BrovanPeopleController* FindPerson(std::int32_t id) const;
    // Sends a request whose id is already drawn.
    bool TrySend(std::shared_ptr<PeopleRequest> request);
    bool TryEnd(std::int32_t requestId, bool completed);

    Tamsel::People::IPeopleSystem& peopleSystem;
    // Shared with the target that carries the request out.
    std::map<std::int32_t, std::shared_ptr<PeopleRequest>> activeRequests;
    std::int32_t requestIdCounter = 0;
};

} // namespace Tamsel::Brovan::People
