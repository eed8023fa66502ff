/*
 * Raises an event on the machine that a zone's view currently shows, with the zone found by id in
 * the registry. The work is done in Step, while Bind and Inject first run the base action's own
 * versions and then add the zone id, the event name and the registry.
 */
#include "Game/People/Fsm/PeopleTrySendEventToZone.h"

#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeopleTrySendEventToZone::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleFsmBaseAction::Bind(parameters);
    parameters.Bind("zoneId", zoneId);
    parameters.Bind("eventNameToSend", eventNameToSend);
}

void PeopleTrySendEventToZone::Inject(Platform::DI::DiContainer& container) {
    PeopleFsmBaseAction::Inject(container);
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void PeopleTrySendEventToZone::Step() {
    Tamsel::Zones::ZoneController* zone = zonesSystem ? zonesSystem->Find(zoneId.Value()) : nullptr;
    // A missing registry ends here too, and is logged as if the id were unknown.
    if (!zone) {
        Platform::Engine::Log::Error("#People# No zone with id " + zoneId.Value() + " found.");
        return;
    }
    // From here on a miss is silent: a view of another class or one without a current machine just
    // gets no event.
    const auto* view = dynamic_cast<const Tamsel::Zones::ZoneView*>(zone->BaseView());
    if (Tamsel::Fsm::IFsm* machine = view ? view->CurrentFsm() : nullptr) machine->SendEvent(eventNameToSend.Value());
}

} // namespace Tamsel::Brovan::Game::People
