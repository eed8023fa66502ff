/*
 * Asks the offices service which offices can take the client, picks one by the chosen method and
 * stores its zone id for the machine. Finding none sends an event and leaves the stored id as it
 * was; success sends no event.
 */
#include "Game/People/Fsm/ClientFindAvailableOffice.h"

#include <algorithm>
#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

void ClientFindAvailableOffice::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Choice("selectMethod", selectMethod, EnumFieldNames(eSelectMethod{}), eSelectMethod::Random);
    parameters.Output("storeZoneId", storeZoneId);
    parameters.Bind("onZoneNotFoundEvent", onZoneNotFoundEvent);
}

void ClientFindAvailableOffice::Inject(Platform::DI::DiContainer& container) {
    offices = container.TryResolve<Zones::IOfficesAvailableForClientService>();
    random = container.TryResolve<Platform::Engine::Random>();
}

void ClientFindAvailableOffice::OnEnter() {
    Clients::ClientController* client = Client();
    // A missing service or a person who is no client counts as no office found.
    std::vector<Tamsel::Zones::ZoneController*> found =
        offices && client ? offices->FindAvailableOffices(*client) : std::vector<Tamsel::Zones::ZoneController*>{};
    if (found.empty()) {
        SendEvent(onZoneNotFoundEvent);
        Finish();
        return;
    }
    // The list is not empty from here on, and its first office stands for any method without a
    // branch below.
    Tamsel::Zones::ZoneController* chosen = found.front();
    if (selectMethod == eSelectMethod::Random) {
        // The shared source steps in when none was injected.
        Platform::Engine::Random& draw = random ? *random : Platform::Engine::Random::Shared();
        chosen = found[static_cast<std::size_t>(draw.Next(static_cast<int>(found.size())))];
    } else if (selectMethod == eSelectMethod::ShortestQueue) {
        // Ties go to the office listed first: lengths 2, 1, 1 choose the second.
        chosen = *std::min_element(found.begin(), found.end(),
                                   [](auto* a, auto* b) { return QueueLength(a) < QueueLength(b); });
    }
    storeZoneId.Set(chosen->Model().id);
    Finish();
}

// An office without a line counts as length 0, so it ranks level with an empty one.
std::int32_t ClientFindAvailableOffice::QueueLength(Tamsel::Zones::ZoneController* office) {
    const Zones::ZoneQueueSubController* queue = FindZoneQueue(office);
    return queue ? queue->Length() : 0;
}

} // namespace Tamsel::Brovan::Game::People
