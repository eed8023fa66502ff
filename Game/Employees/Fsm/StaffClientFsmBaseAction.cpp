/*
 * Carries out a staff member's dealings with a client through the request service. Subclasses find
 * the client and the zone; the two methods that move a client pick free slots, cancel the staff
 * member's own request and send a new one from the staff member's id to the client's. The services
 * are set by Inject() and may be null, so each use is guarded. In Greet() the checks that can fail
 * come before the first change, so a failed greeting leaves both people as they were.
 */
#include "Game/Employees/Fsm/StaffClientFsmBaseAction.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

#include <glm/geometric.hpp>

namespace Tamsel::Brovan::Game::Employees {

using Tamsel::Zones::SlotController;

namespace {

std::vector<SlotController*> FreeSlotsOf(const Tamsel::Zones::ZoneController& zone, Brovan::Zones::eSlotType type) {
    // A zone without slots gives an empty list, so callers need only test for emptiness.
    if (!zone.HasSlots()) return {};
    return zone.Slots().FindSlots(
        [type](const SlotController& slot) { return slot.Type() == static_cast<std::int32_t>(type) && slot.IsFree(); });
}

} // namespace

void StaffClientFsmBaseAction::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    requests = container.TryResolve<Brovan::People::PeopleRequestsService>();
    random = container.TryResolve<Platform::Engine::Random>();
}

Tamsel::Zones::ZoneController* StaffClientFsmBaseAction::AssociatedZone() const {
    const auto* model = Person ? Person->brovanModel() : nullptr;
    return model && zonesSystem ? zonesSystem->Find(model->associatedZoneId) : nullptr;
}

void StaffClientFsmBaseAction::CancelOwnRequest() const {
    if (Person && Person->Requests()) Person->Requests()->CancelRequest();
}

bool StaffClientFsmBaseAction::SendClientToClientPlace(Brovan::People::BrovanPeopleController& client,
                                                       Tamsel::Zones::ZoneController& zone, bool teleport) {
    const std::vector<SlotController*> places = FreeSlotsOf(zone, Brovan::Zones::eSlotType::Client);
    // Leaving here, before the cancel, keeps the staff member's current request when no place is
    // free.
    if (places.empty() || !Person) return false;
    // The result is used as an index, so with 3 places it must be 0, 1 or 2; the shared generator
    // stands in when none was injected.
    const int at = (random ? *random : Platform::Engine::Random::Shared()).Next(static_cast<int>(places.size()));
    const SlotController& place = *places[static_cast<std::size_t>(at)];
    // Cancelling first means the request sent below can't be the one withdrawn.
    CancelOwnRequest();
    if (requests) {
        if (teleport)
            requests->TrySendTeleportRequest(Person->Id(), client.Id(), place, zone);
        else
            requests->TrySendMoveRequest(Person->Id(), client.Id(), place, zone);
    }
    return true;
}

StaffClientFsmBaseAction::eGreetResult StaffClientFsmBaseAction::Greet(Brovan::People::BrovanPeopleController& client,
                                                                       Tamsel::Zones::ZoneController& zone,
                                                                       std::string_view associationName) {
    const std::vector<SlotController*> talkPoints = FreeSlotsOf(zone, Brovan::Zones::eSlotType::TalkPoint);
    if (talkPoints.empty() || !Person) return eGreetResult::NO_TALK_POINT;
    SlotController* chosen = talkPoints.front();
    // With a single point, or a client without a view to measure from, the first point stays
    // chosen.
    if (talkPoints.size() > 1 && client.BaseView()) {
        const glm::vec3 from = client.BaseView()->Position();
        float best = 0.0f;
        for (std::size_t i = 0; i < talkPoints.size(); ++i) {
            if (!talkPoints[i]->View()) continue;
            const glm::vec3 d = talkPoints[i]->View()->Position() - from;
            // The squared distance ranks points like the true one and needs no root: an offset of
            // (3, 0, 4) gives 25.
            const float distance = glm::dot(d, d);
            if (i == 0 || distance < best) {
                best = distance;
                chosen = talkPoints[i];
            }
        }
    }
    // The talk point's view names the slot where the client is to stand; without a view, a
    // dependency or a matching slot the greeting stops here, before anything has changed.
    const Tamsel::Zones::ISlotView* dependency = chosen->View() ? chosen->View()->SlotDependency() : nullptr;
    SlotController* place = dependency ? zone.Slots().FindSlot(*dependency) : nullptr;
    if (!place) return eGreetResult::NO_CLIENT_SLOT;
    // Set before the move request, so that the client's machine already holds the staff member's
    // id when the request is sent.
    if (Tamsel::Fsm::IFsm* fsm = client.Fsm()) fsm->SetGlobalInt(associationName, Person->Id());
    CancelOwnRequest();
    if (requests) requests->TrySendMoveRequest(Person->Id(), client.Id(), *place, zone);
    // The staff member takes the talk point itself, while the client was sent to the place it
    // depends on.
    if (Person->Slot()) Person->Slot()->LockSlot(*chosen);
    if (Person->Navigation() && chosen->View()) Person->Navigation()->MoveTo(chosen->View()->Position());
    return eGreetResult::SENT;
}

void StaffClientFsmBaseAction::RequestAnimation(Brovan::People::BrovanPeopleController& client,
                                                const std::string& animationName, bool oneShot) {
    if (requests && Person) requests->TrySendAnimationRequest(Person->Id(), client.Id(), animationName, oneShot);
}

} // namespace Tamsel::Brovan::Game::Employees
